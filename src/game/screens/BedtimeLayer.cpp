#include "game/screens/BedtimeLayer.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/Director.h"
#include "engine/actions/FadeTo.h"
#include "engine/base/Log.h"
#include "engine/input/EventListener.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemSprite.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/GameConfig.h"
#include "game/dog/PetNode.h"
#include "game/native/NativeBridge.h"
#include "game/parents/GateButton.h"
#include "game/parents/ParentalGate.h"
#include "game/rooms/AreaLayer.h"
#include "game/rooms/RoomArea.h"
#include "game/screens/MainLayer.h"
#include "game/store/PlayTimeKeeper.h"
#include "game/text/LanguageDict.h"
#include "game/ui/GameTools.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UILayerManager.h"

namespace game {

namespace {

const std::string kBedtimeDir = "images/layer/Bedtime/";
constexpr float kNightFadeIn = 1.5f;
constexpr float kLullabyFadeIn = 4;
constexpr float kBedtimePressedScale = 1.1f;
// The adult's button sits small in the bottom-right corner; the two ways on side by side.
constexpr float kLockInset = 60;
constexpr float kChoiceGap = 110;
constexpr float kChoiceHeight = 0.25f;  // of the window
// The moon, fitted inside the window: a little right of the middle, high enough that its halo stays
// clear of the two ways on below it.
constexpr engine::Vec2 kMoonOffset{48, 0};
constexpr float kMoonHeight = 0.65f;  // of the window

// The words under each way on, light on the night sky.
constexpr const char* kWordsFont = "Arial-BoldMT";
constexpr float kWordsSize = 30;
constexpr engine::Color4B kWordsColour{255, 248, 214, 255};
constexpr float kWordsGap = 12;

// One of the two ways on, centred on `at`, into the layer's menu, with its words under it.
engine::MenuItem* addChoice(engine::Menu& menu, const char* file, const std::string& words, engine::Vec2 at,
                            std::function<void()> tap) {
    auto item = GameTools::getInstance().createSpriteItem(kBedtimeDir + file, kBedtimePressedScale,
                                                          [tap](engine::MenuItem*) { tap(); });
    item->setAnchorPoint({0.5f, 0.5f});
    item->setPosition(at);
    menu.addChild(item);
    auto label = engine::Label::createWithSystemFont(words, kWordsFont, kWordsSize);
    label->setTextColor(kWordsColour);
    label->setAnchorPoint({0.5f, 1});
    label->setPosition(at.x, at.y - item->getContentSize().height / 2 - kWordsGap);
    menu.getParent()->addChild(label, 1);
    return item.get();
}

}  // namespace

bool BedtimeLayer::isShowing() {
    return s_shown != nullptr;
}

void BedtimeLayer::begin() {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (!scene || isShowing()) return;
    engine::Log::line("BedtimeLayer:begin");
    scene->addChild(engine::make<BedtimeLayer>(), kZOrder);
}

BedtimeLayer::BedtimeLayer() {
    setName("BedtimeLayer");
    s_shown = this;
    const engine::Size win = GameTools::getInstance().winSize;
    setContentSize(win);
    // Every touch stops here, from the first moment: nothing beneath opens any more.
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](const engine::Touch&) { return true; };
    addEventListener(listener);
    auto menu = engine::Menu::create();
    menu->setPosition(0, 0);
    addChild(menu, 1);
    m_menu = menu.get();

    auto& sound = SoundManager::instance();
    sound.stopAllEffects();
    if (AreaLayer* area = room()) fallAsleep(*area);
    fadeMusic();
    scheduleOnce([this] { showNight(); }, kNightSeconds - kNightFadeIn);
}

AreaLayer* BedtimeLayer::room() {
    return dynamic_cast<AreaLayer*>(UILayerManager::instance().getRecentLayer());
}

void BedtimeLayer::fallAsleep(AreaLayer& area) {
    area.setIsPetUpdate(false);
    area.setIsAddTickShow(false);
    area.slideLists(true);
    // The yawn into sleep, then the sleep held until play goes on.
    area.areaNode->petNode->changeState(E_PET_STATE::HOME_SLEEP_START, E_DIRECTION::RIGHT, false,
                                        {{E_PET_STATE::HOME_SLEEP_GOON, true}});
}

void BedtimeLayer::fadeMusic() {
    // The day's music fades out as the dog falls asleep, then the lullaby fades in as the night falls.
    auto since = std::make_shared<float>(0);
    auto handle = std::make_shared<engine::Scheduler::Handle>();
    *handle = schedule([this, since, handle](float elapsed) {
        const bool lullabyOn = *since >= kFadeSeconds;
        *since += elapsed;
        auto& sound = SoundManager::instance();
        if (*since < kFadeSeconds) {
            sound.setMusicVolume(GameConfig::MUSIC_::VOLUME_ * (1 - *since / kFadeSeconds));
            return;
        }
        if (!lullabyOn) {
            sound.stopMusic();
            sound.setMusicVolume(0);
            sound.playMusic(GameConfig::MUSIC_::LULLABY_);
        }
        const float in = std::min(1.f, (*since - kFadeSeconds) / kLullabyFadeIn);
        sound.setMusicVolume(GameConfig::MUSIC_::VOLUME_ * in);
        if (in >= 1) unschedule(*handle);
    });
}

void BedtimeLayer::showNight() {
    auto& tools = GameTools::getInstance();
    const engine::Size win = tools.winSize;
    // The sky covers the window, standing on its bottom edge so the hills stay on a wide one.
    auto night = engine::Sprite::create(kBedtimeDir + "bg.png");
    night->setAnchorPoint({0.5f, 0});
    night->setPosition(win.width / 2, 0);
    tools.scaleFitOutScreen(night.get());
    tools.widenToWindow(night.get());
    auto moon = engine::Sprite::create(kBedtimeDir + "moon.png");
    tools.scaleFitInScreen(moon.get());
    moon->setPosition(win.width / 2 + kMoonOffset.x * moon->getScale(), win.height * kMoonHeight);
    for (auto& picture : {night, moon}) {
        picture->setOpacity(0);
        picture->runAction(engine::FadeTo::create(kNightFadeIn, 255));
        addChild(picture, 0);
    }

    const engine::SafeInsets safe = engine::Director::getInstance().getSafeInsets();
    auto lock = GateButton::create(kBedtimeDir + "lock.png", [this] { openGate(); });
    lock->setPosition(win.width - safe.right - kLockInset, safe.bottom + kLockInset);
    addChild(lock, 1);
    lockButton = lock.get();
}

void BedtimeLayer::openGate() {
    engine::Log::line("BedtimeLayer:openGate");
    ParentalGate::present([this] { showChoices(); });
}

void BedtimeLayer::showChoices() {
    if (goOnButton) return;
    const engine::Size win = GameTools::getInstance().winSize;
    const float row = win.height * kChoiceHeight;
    const auto& words = LanguageDict::BedtimeTexts;
    goOnButton =
        addChoice(*m_menu, "goOn.png", words.playOn, {win.width / 2 - kChoiceGap, row}, [this] { goOn(); });
    closeButton = addChoice(*m_menu, "close.png", words.close, {win.width / 2 + kChoiceGap, row},
                            [this] { closeGame(); });
}

void BedtimeLayer::goOn() {
    engine::Log::line("BedtimeLayer:goOn");
    engine::Ptr<BedtimeLayer> keep(this);
    PlayTimeKeeper::goOn();
    if (AreaLayer* area = room()) {
        area->slideLists(false);
        area->areaNode->petNode->changeState(E_PET_STATE::HOME_WAKEUP, E_DIRECTION::RIGHT, false,
                                             {{E_PET_STATE::HOME_STAND, true}});
        area->setIsPetUpdate(true);
        area->setIsAddTickShow(true);
    }
    auto& sound = SoundManager::instance();
    sound.setMusicVolume(GameConfig::MUSIC_::VOLUME_);
    sound.playMusic(dynamic_cast<MainLayer*>(UILayerManager::instance().getRecentLayer())
                        ? GameConfig::MUSIC_::HOME_
                        : GameConfig::MUSIC_::ROOMS_);
    removeFromParentAndCleanup(true);
}

void BedtimeLayer::closeGame() {
    engine::Log::line("BedtimeLayer:closeGame");
    NativeBridge::callPlatformFunction("exitGame", "{}");
}

void BedtimeLayer::onExit() {
    if (s_shown == this) s_shown = nullptr;
    engine::Layer::onExit();
}

}  // namespace game
