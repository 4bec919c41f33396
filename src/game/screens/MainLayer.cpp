#include "game/screens/MainLayer.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/Director.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/files/JsonFields.h"
#include "engine/input/EventListener.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "game/GameConfig.h"
#include "game/native/GlobalV.h"
#include "game/native/NativeBridge.h"
#include "game/parents/GateButton.h"
#include "game/parents/ParentalGate.h"
#include "game/screens/BedtimeLayer.h"
#include "game/screens/ChooseLayer.h"
#include "game/screens/PromoteLayerPop.h"
#include "game/screens/RateLayer.h"
#include "game/store/PlayerEntity.h"
#include "game/ui/ExitDialog.h"
#include "game/ui/GameTools.h"
#include "game/ui/HintHand.h"
#include "game/ui/PopWinUiManager.h"
#include "game/ui/ScreenTaps.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UILayerManager.h"
#include "platform/PlatformUtil.h"

namespace game {

namespace {

const std::string kHomeDir = "images/layer/MainLayer/";
constexpr const char* kHomeClick = "musics/effect_click_btn.mp3";
constexpr const char* kHomeBark = "musics/effect_happy_dog.mp3";
// The animation start and the stars that follow it; stopped when the content is built again.
constexpr int kIntroTag = 4201;
// The home page's entry, during which no gate opens.
constexpr const char* kEntryAnimation = "homepage_start";
constexpr int kRateFromLaunch = 5;
constexpr int kRateZOrder = 1008;

// How the home-page animation of each language folder is shown.
struct HomePageLook {
    const char* folder;
    float scale;
    const char* skin;  // null: the default skin
    engine::Size touchArea;
};
constexpr HomePageLook kLooks[] = {
    {"cn_", 0.5f, "homepage_baby_1", {1300, 800}},
    {"tw_", 0.5f, "homepage_baby_2", {1300, 800}},
    {"en_", 1.f, nullptr, {650, 400}},
};

const HomePageLook& currentLook() {
    const std::string folder = GameTools::getInstance().getCurLanguageDict(false);
    for (const auto& look : kLooks)
        if (folder == look.folder) return look;
    return kLooks[2];
}

}  // namespace

MainLayer::MainLayer() : BaseScreenLayer({255, 0, 0, 0}, "", false, false, [] { ExitDialog::present(); }) {
    setName("MainLayer");
    auto& sound = SoundManager::instance();
    sound.setMusicVolume(GameConfig::MUSIC_::VOLUME_);
    sound.playMusic(GameConfig::MUSIC_::HOME_);
    initData();
    initLayer();
    ScreenTaps::addTo(*this);
    HintHand::addTo(*this, [this]() -> std::optional<HintGesture> {
        if (!m_startButton) return std::nullopt;
        const engine::Vec2 at = m_startButton->convertToWorldSpace({});
        return HintGesture{HintGesture::Kind::TAP, at, at, "play"};
    });
    NativeBridge::callPlatformFunction("reportActionLog",
                                       R"({"reportType":"event", "id":"e1", "age":"1", "sex":"1"})");
    if (GameTools::getInstance().isNetWorkOn() &&
        PlayerEntity::instance().enterGameTimes >= kRateFromLaunch) {
        auto rate = RateLayer::create();
        addChild(rate, kRateZOrder);
        rateLayer = rate;
    }
}

void MainLayer::initLayer() {
    addBackground();
    addHomePage();
    addButtons();
    initBottomUI();
    NativeBridge::callPlatformFunction("hideBanner", "");
}

void MainLayer::addBackground() {
    auto& tools = GameTools::getInstance();
    if (m_background) removeChild(m_background);
    auto background = engine::Sprite::create(kHomeDir + "bg/spr_main_Bg.png");
    background->setPosition(tools.winSize.width / 2, tools.winSize.height / 2);
    tools.scaleFitOutScreen(background);
    tools.widenToWindow(background);
    addChild(background);
    m_background = background;
}

void MainLayer::addHomePage() {
    auto& tools = GameTools::getInstance();
    const HomePageLook& look = currentLook();
    auto homePage = tools.createBoneAnimationWithSpine(kHomeDir + look.folder, "homepage");
    homePage->setAnchorPoint({0.5f, 0});
    homePage->setPosition(512, 464);
    homePage->setScale(look.scale);
    if (look.skin) homePage->setSkin(look.skin);
    getMid()->addChild(homePage);
    m_homePage = homePage;

    stopActionByTag(kIntroTag);
    auto intro = engine::Sequence::create({
        engine::DelayTime::create(0.5f),
        engine::CallFunc::create([homePage] {
            homePage->setAnimation(kEntryAnimation, false);
            homePage->addAnimation("homepage_goon", true);
        }),
        engine::DelayTime::create(0.5f),
        engine::CallFunc::create([mid = engine::Ptr<engine::Node>(getMid())] {
            for (engine::Vec2 at : {engine::Vec2{256, 546}, engine::Vec2{738, 636}, engine::Vec2{738, 516}}) {
                auto stars = engine::ParticleSystem::create(kHomeDir + "flashStar.plist");
                stars->setPosition(at);
                mid->addChild(stars);
            }
        }),
    });
    intro->setTag(kIntroTag);
    runAction(intro);

    // Only while nothing is stacked on the home screen; popups above the stack do not count, the
    // night of the play-time limit does.
    auto barkIfOnTop = [this] {
        if (UILayerManager::instance().getRecentLayer() == this && !BedtimeLayer::isShowing())
            SoundManager::instance().playEffect(kHomeBark);
    };
    homePage->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::DelayTime::create(4),
        engine::CallFunc::create(barkIfOnTop),
        engine::DelayTime::create(1),
        engine::CallFunc::create(barkIfOnTop),
    })));
    addHomePageLoop("homepage_star");
}

void MainLayer::addHomePageLoop(const char* animation) {
    auto loop = GameTools::getInstance().createBoneAnimationWithSpine(kHomeDir + "cn_", "homepage");
    loop->setPosition(512, 20);
    loop->setScale(0.5f);
    loop->setAnimation(animation, true);
    getMid()->addChild(loop);
}

void MainLayer::addButtons() {
    auto& tools = GameTools::getInstance();
    parentButton = nullptr;
    if (GlobalV.platform != "android") {
        auto parent = GateButton::create(kHomeDir + tools.getCurLanguageDict() + "parentRect.png",
                                         [this] { clickBtnParent(); });
        parent->isReady = [this] { return !isEntering(); };
        parent->setPosition(69 + tools.leftEdge(), 123 - tools.topInset());
        getTop()->addChild(parent, 10);
        parentButton = parent.get();
    }

    auto start = tools.createSpriteMenu(kHomeDir + "spr_start_Btn.png", 1.1f,
                                        [this](engine::MenuItem*) { clickBtnStart(); });
    float height = start->getContentSize().height;
    start->setPosition(512, 384 - 150 - height / 2);
    getMid()->addChild(start);
    m_startButton = start.get();

    addHomePageLoop("homepage_anniu_light");
    addTouchArea();
}

void MainLayer::addTouchArea() {
    const engine::Size size = currentLook().touchArea;
    auto area = engine::LayerColor::create({0, 0, 0, 0}, size.width, size.height);
    // A layer sits by its bottom-left corner: put its centre where the animation's foot is.
    area->setPosition(m_homePage->getContentSize().width / 2 - size.width / 2, -size.height / 2);
    m_homePage->addChild(area);
    m_touchArea = area;

    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    engine::Node* target = area;
    listener->onTouchBegan = [target](const engine::Touch& touch) {
        engine::Vec2 p = target->convertToNodeSpace(touch.getLocation());
        if (!engine::Rect({}, target->getContentSize()).containsPoint(p)) return false;
        SoundManager::instance().playEffect(kHomeClick);
        return true;
    };
    area->addEventListener(listener);
}

void MainLayer::initBottomUI() {
    if (GameTools::getInstance().isAndroid())
        GlobalV.GFW = NativeBridge::callPlatformFunction("getFacebookStatus", "");
    bottomMenu = nullptr;
    const nlohmann::json& record = GlobalV.promoteMsg;
    if (record.empty()) return;

    auto& tools = GameTools::getInstance();
    auto menu = engine::Menu::create();
    menu->setPosition(0, 0);
    getBottom()->addChild(menu);
    bottomMenu = menu;
    auto button = tools.createJellyButton(
        kHomeDir + "promote_bg.png", {1, 0}, {1024, -1000}, [this](engine::MenuItem*) { clickBtnPromote(); },
        0.5f, true);
    button.item->setScale(0.5f);
    menu->addChild(button.item);

    const std::string key = engine::jsonfields::textOrEmpty(record, "proID");
    engine::Log::print("textureKey:", key);
    engine::Texture* downloaded =
        record.contains("img") ? engine::Director::getInstance().getTextureCache().getTextureForKey(key)
                               : nullptr;
    auto icon = downloaded ? engine::Sprite::createWithTexture(downloaded)
                           : engine::Sprite::create("images/mainLayer/promote_icon.png");
    engine::Size panel = button.picture->getContentSize();
    icon->setPosition(panel.width / 2, panel.height * 7 / 16);
    button.picture->addChild(icon);

    auto badge = engine::Sprite::create(kHomeDir + "promote_new.png");
    badge->setAnchorPoint({0, 1});
    badge->setPosition(0, icon->getContentSize().height);
    icon->addChild(badge);

    button.item->runAction(engine::MoveTo::create(1, {tools.rightEdge(), tools.bottomInset()}));
}

void MainLayer::clickBtnStart() {
    engine::Log::line("MainLayer:clickBtnStart");
    // The pop lets go of this screen while its button still runs.
    engine::Ptr<MainLayer> keep(this);
    auto& stack = UILayerManager::instance();
    stack.popLayer();
    // The choose screen starts its music before the click sounds.
    stack.pushLayer(ChooseLayer::create());
    SoundManager::instance().playEffect(kHomeClick);
}

bool MainLayer::isEntering() const {
    if (!m_homePage->isValid()) return false;
    const engine::SkeletonAnimationData* playing = m_homePage->getState().getCurrent();
    return !playing || playing->name == kEntryAnimation;
}

void MainLayer::clickBtnParent() {
    engine::Log::line("MainLayer:clickBtnParent");
    SoundManager::instance().playEffect(kHomeClick);
    if (!isEntering()) ParentalGate::present();
}

void MainLayer::clickBtnPromote() {
    SoundManager::instance().stopAllEffects();
    UILayerManager::instance().pushLayer(PromoteLayerPop::create());
    NativeBridge::callPlatformFunction("reportActionLog", R"({"reportType":"event", "id":"e2"})");
}

}  // namespace game
