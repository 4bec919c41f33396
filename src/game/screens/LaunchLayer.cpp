#include "game/screens/LaunchLayer.h"

#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "engine/Director.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/input/EventListener.h"
#include "game/native/GlobalV.h"
#include "game/screens/MainLayer.h"
#include "game/store/ParentEntity.h"
#include "game/store/PlayerEntity.h"
#include "game/store/SQLDomain.h"
#include "game/store/SQLManager.h"
#include "game/ui/AreaType.h"
#include "game/ui/GameTools.h"
#include "game/ui/ResManager.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UILayerManager.h"
#include "platform/GameTool.h"
#include "platform/PlatformUtil.h"

namespace game {

namespace {

constexpr const char* kLogo = "tallowfoxLogo";
constexpr float kLogoTimer = 0.4f;
constexpr float kLogoSeconds = 5.f;
constexpr engine::Vec2 kLogoPosition{512, 152};

std::string logoPath(const char* extension) {
    return "images/layer/LaunchLayer/" + GameTools::getInstance().getCurLanguageDict() + kLogo + extension;
}

LaunchLayer::HomeArrived& homeArrived() {
    static LaunchLayer::HomeArrived arrived;
    return arrived;
}

bool homeHere(bool needed) {
    return !homeArrived() || homeArrived()(needed);
}

std::string appQuery() {
    using platform::GameTool;
    return "appId=" + GameTool::urlEncode(GlobalV.gameid) +
           "&channel=" + GameTool::urlEncode(GlobalV.channel);
}

}  // namespace

engine::Ptr<LaunchLayer> LaunchLayer::create() {
    auto layer = createUnfinished();
    layer->finishMaking();
    return layer;
}

void LaunchLayer::setHomeArrived(HomeArrived arrived) {
    homeArrived() = std::move(arrived);
}

LaunchLayer::LaunchLayer() : engine::LayerColor({175, 200, 80, 255}) {
    auto& tools = GameTools::getInstance();
    setName("LaunchLayer");
    setContentSize(tools.winSize);
    middleNode = tools.createFitNode({1024, 384}, {0.5f, 0.5f},
                                     {tools.winSize.width / 2, tools.winSize.height / 2}, 0);
    addChild(middleNode);

    ResManager::getInstance().proloadFrameCacheCCZ();
    SQLManager::getInstance().readAll(SQLDomain::SQL_TABLESETS_::USERDATA_);
    // The parents' choice of language, read just now, names the logo's folder and the home screen's.
    ParentEntity::instance().useChosenLanguage();
    // Read during the logo: the home screen it hands over to, and the choose screen its start leads to.
    onceHomeHere(false, [] { ResManager::getInstance().preloadScreen(E_AREA_TYPE::HOME_LAYER); });
    ResManager::getInstance().preloadScreen(E_AREA_TYPE::CHOOSE_LAYER);
}

void LaunchLayer::finishMaking() {
    registerLogo();
    SoundManager::instance();
    PlayerEntity::instance();
    loadPromoteAndRate();
    auto& native = platform::PlatformUtil::getInstance();
    native.callPlatformFunction("loadInterstitialAds", "");
    native.callPlatformFunction("loadBanner", "");
    listenForSkip();
}

void LaunchLayer::listenForSkip() {
    // A child who has seen the logo before may tap it away; the first launch plays it out.
    if (PlayerEntity::instance().enterGameTimes < 1) return;
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](const engine::Touch&) {
        engine::Log::line("LaunchLayer:skipLogo");
        finishLogo();
        return true;
    };
    addEventListener(listener);
}

void LaunchLayer::onEnterTransitionDidFinish() {
    engine::LayerColor::onEnterTransitionDidFinish();
    // The scene may enter more than once; the logo plays once.
    if (logoTimerSet) return;
    logoTimerSet = true;
    auto handle = std::make_shared<engine::Scheduler::Handle>();
    *handle = schedule(
        [this, handle](float) {
            unschedule(*handle);
            startLogo();
        },
        kLogoTimer);
}

void LaunchLayer::onceHomeHere(bool needed, std::function<void()> then) {
    if (homeHere(needed)) {
        then();
        return;
    }
    auto handle = std::make_shared<engine::Scheduler::Handle>();
    *handle = schedule([this, handle, needed, then = std::move(then)](float) {
        if (!homeHere(needed)) return;
        unschedule(*handle);
        then();
    });
}

void LaunchLayer::registerLogo() {
    engine::Director::getInstance().getArmatureDataManager().addArmatureFileInfo(
        logoPath(".png"), logoPath(".plist"), logoPath(".ExportJson"));
}

// The rate query follows the promotion's reply, within what its budget left. Where the native layer
// cannot wait (the browser), the replies come at later frames while the logo plays; nothing here
// holds on to the layer, which may be gone by then.
void LaunchLayer::loadPromoteAndRate() {
    auto& tool = platform::GameTool::getInstance();
    tool.getString(
        GlobalV.connectUtil.HOST_URL_GET_PROMOTIN + appQuery() + "&new=1", [](const std::string& reply) {
            engine::Log::print("promoteJson == ", reply);
            if (!reply.empty()) {
                nlohmann::json record = nlohmann::json::parse(reply, nullptr, false);
                GlobalV.promoteMsg = record.is_object() ? record : nlohmann::json::object();
            }
            auto& tool = platform::GameTool::getInstance();
            const nlohmann::json& record = GlobalV.promoteMsg;
            auto img = record.find("img");
            auto proID = record.find("proID");
            if (img != record.end() && img->is_string() && proID != record.end() && proID->is_string())
                tool.getHeadForURL(proID->get<std::string>(), "", img->get<std::string>());

            tool.getString(GlobalV.connectUtil.HOST_URL_RATE + appQuery(), [](const std::string& rate) {
                GlobalV.rateURL = rate;
                engine::Log::print("GlobalV.rateURL == ", GlobalV.rateURL);
            });
        });
}

void LaunchLayer::startLogo() {
    if (logoFinished) return;
    SoundManager::instance().playEffect("musics/logoLaunch.mp3");
    auto logo = engine::Armature::create(kLogo);
    logo->setPosition(kLogoPosition);
    middleNode->addChild(logo);
    logo->playWithIndex(0);
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kLogoSeconds), engine::CallFunc::create([this] { finishLogo(); })}));
}

void LaunchLayer::finishLogo() {
    // Once, whether the logo plays out or a tap cuts it short.
    if (logoFinished) return;
    logoFinished = true;
    auto& player = PlayerEntity::instance();
    try {
        // Counted in the store itself: another launch may have counted since this one read it.
        player.enterGameTimes = SQLManager::getInstance().countLaunch(player.enterGameTimes);
    } catch (const std::exception& e) {
        // The count is lost for later launches, not the way into the game. A count at the top of its
        // range stays there rather than wrapping to a negative one.
        if (player.enterGameTimes < std::numeric_limits<int>::max()) player.enterGameTimes += 1;
        engine::Log::print("LaunchLayer: enterGameTimes not saved: ", e.what());
    }
    // While the home screen's files are missing the native side holds the game; it goes on once they
    // have come.
    onceHomeHere(true, [this] {
        auto& stack = UILayerManager::instance();
        stack.popTargetLayer(this);
        stack.pushLayer(MainLayer::create());
    });
}

}  // namespace game
