#include "game/screens/ChooseLayer.h"

#include <string>

#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Random.h"
#include "engine/input/EventListener.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/GameConfig.h"
#include "game/dog/PetDomain.h"
#include "game/rooms/AreaLayer.h"
#include "game/rooms/FuncListNode.h"
#include "game/ui/AreaType.h"
#include "game/ui/ExitDialog.h"
#include "game/ui/GameTools.h"
#include "game/ui/HintHand.h"
#include "game/ui/ResManager.h"
#include "game/ui/SchedulerManager.h"
#include "game/ui/ScreenTaps.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UILayerManager.h"
#include "platform/GameTool.h"
#include "platform/PlatformUtil.h"

namespace game {

namespace {

const std::string kChooseDir = "images/layer/chooseLayer";
constexpr const char* kChooseClick = "musics/effect_click_btn.mp3";
constexpr float kLightOn = 0.5f;
constexpr int kButterflySkins = 3;
// From the top edge down, over the middle half of the design width.
constexpr engine::Rect kTouchArea{256, -480, 512, 672};
// Where the hand taps, as a share of the touch area's height: on the board.
constexpr float kHintHeight = 0.8f;

bool isTopScreen() {
    engine::Node* top = UILayerManager::instance().getRecentLayer();
    return top && top->getName() == E_AREA_TYPE::CHOOSE_LAYER;
}

}  // namespace

ChooseLayer::ChooseLayer()
    : BaseScreenLayer({255, 0, 0, 0}, kChooseDir + "/spr_background.png", false, false,
                      [] { ExitDialog::present(); }) {
    setName(E_AREA_TYPE::CHOOSE_LAYER);
    auto& sound = SoundManager::instance();
    sound.setMusicVolume(GameConfig::MUSIC_::VOLUME_);
    sound.playMusic(GameConfig::MUSIC_::ROOMS_);
    initData();
    initLayer();
    ScreenTaps::addTo(*this);
    HintHand::addTo(*this, [this]() -> std::optional<HintGesture> {
        if (!pLayerColor) return std::nullopt;
        const engine::Size size = pLayerColor->getContentSize();
        // The middle of the board, in the upper part of the touch area.
        const engine::Vec2 at = pLayerColor->convertToWorldSpace({size.width / 2, size.height * kHintHeight});
        return HintGesture{HintGesture::Kind::TAP, at, at, "parlour"};
    });
    // The parlour is where a touch on the choose screen leads.
    ResManager::getInstance().preloadScreen(E_AREA_TYPE::PARLOUR_ROOM);
    SchedulerManager::instance().schedule(
        this, "DogLightThink", [this](float) { blinkLight(); }, 1);
    platform::PlatformUtil::getInstance().callPlatformFunction("showBanner", "Bottom");
}

void ChooseLayer::initData() {
    pLight = nullptr;
    pLayerColor = nullptr;
}

void ChooseLayer::initLayer() {
    auto& tools = GameTools::getInstance();
    engine::Node* background = m_background.get();
    const engine::Size size = background->getContentSize();

    // The board and its light share their place and scale.
    auto onBoard = [&](const char* file) {
        auto sprite = engine::Sprite::create(kChooseDir + file);
        sprite->setAnchorPoint({0.5f, 1});
        sprite->setPosition(size.width * 5 / 12, size.height);
        tools.scalePropScreen(sprite, background);
        background->addChild(sprite);
        return sprite;
    };
    onBoard("/spr_board.png");
    auto light = onBoard("/spr_light.png");
    light->setVisible(false);
    pLight = light.get();

    auto flower = tools.createBoneAnimationWithSpine(kChooseDir, "dog_choose_flower");
    flower->setPosition(100, 300);
    flower->setAnimation("dog_choose_flower", true);
    tools.scaleFitOutScreen(flower);
    background->addChild(flower);

    auto butterfly = tools.createBoneAnimationWithSpine(kChooseDir, "dog_choose");
    butterfly->setPosition(150, 500);
    butterfly->setSkin("dog_choose_butter_" + std::to_string(engine::Random::between(1, kButterflySkins)));
    butterfly->setAnimation("dog_choose_butter", true);
    tools.scaleFitInScreen(butterfly);
    butterfly->setScale(butterfly->getScale() / 2);
    background->addChild(butterfly);

    auto shadow = engine::Sprite::create("images/layer/gameLayer/ParlourRoom/spr_dog_shadow.png");
    shadow->setAnchorPoint({0.5f, 0});
    shadow->setPosition(size.width / 2 - 50, 130);
    background->addChild(shadow);

    auto dog = tools.createBoneAnimationWithSpine("images/layer/gameLayer/Pet", PET_FAMILY_::BZM);
    dog->setPosition(size.width / 2, 150);
    tools.scalePropScreen(dog, background);
    dog->setAnimation(petStateRow(E_PET_STATE::HOME_STAND).animation, true);
    platform::GameTool::setAttachmentWithSpineSkeleton(dog.get(), E_ANIMATION_TYPE::CLIP, "");
    background->addChild(dog);

    initButton();
}

void ChooseLayer::initButton() {
    auto area = engine::LayerColor::create({0, 0, 0, 0}, kTouchArea.size.width, kTouchArea.size.height);
    area->setPosition(kTouchArea.origin);
    getTop()->addChild(area);
    pLayerColor = area.get();

    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    engine::Node* target = area.get();
    // Under a stacked dialog the area is not the child's to touch.
    listener->onTouchBegan = [target](const engine::Touch& touch) {
        return isTopScreen() && target->containsWorldPoint(touch.getLocation());
    };
    // Wherever the finger is lifted.
    listener->onTouchEnded = [](const engine::Touch&) {
        SoundManager::instance().playEffect(kChooseClick);
        UILayerManager::instance().pushLayer(AreaLayer::create());
    };
    area->addEventListener(listener);

    auto list = FuncListNode::create({.areaType = E_AREA_TYPE::CHOOSE_LAYER, .tarLayer = this});
    list->setPosition(FuncListNode::screenPosition());
    getTop()->addChild(list);
    mFuncListNode = list.get();
}

void ChooseLayer::blinkLight() {
    if (!pLight) return;
    pLight->runAction(engine::Sequence::create({
        engine::Show::create(),
        engine::DelayTime::create(kLightOn),
        engine::Hide::create(),
    }));
}

}  // namespace game
