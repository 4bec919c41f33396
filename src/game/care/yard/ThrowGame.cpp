/*
 * Runs the shared course of a throwing game: `initData` notes the dog's place and starts the
 * clock, `resetPetNode(true)` sends the dog to its play spot and shows the prop, and `acceptThrow`
 * gates the taps. A quarter-second check reads the throw count and the idle time and closes the
 * game through the back button's handler. `addProp` has to come before the opening run, since that
 * run shows the prop `mNode` holds when it starts.
 */
#include "game/care/yard/ThrowGame.h"

#include <cmath>

#include "engine/Director.h"
#include "engine/WallClock.h"
#include "engine/actions/BezierTo.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "game/care/CareRoom.h"
#include "game/dog/PetNode.h"
#include "game/ui/UILayerManager.h"

namespace game {

namespace {

constexpr float kFlightSeconds = 0.35f;
constexpr float kRunSeconds = 1;
// How far right of its place the dog plays.
constexpr float kPlayOffset = ThrowGame::W / 4;
constexpr float kEndCheckSeconds = 0.25f;

long long wholeSeconds() {
    return static_cast<long long>(std::floor(engine::WallClock::now()));
}

}  // namespace

ThrowGame::ThrowGame(const std::string& name, int throwSeconds, int firstThrowLead)
    : CareGameLayer(name, E_GAME_KIND::THROW),
      m_throwSeconds(throwSeconds),
      m_firstThrowLead(firstThrowLead) {}

void ThrowGame::initData(const Args& args) {
    CareGameLayer::initData(args);
    curLocation = E_THROW_LOCATION::UP;
    // Back-dating the clock shortens the first wait: with a throwSeconds of 3 and a firstThrowLead
    // of 2, the first tap counts after 1 second, later ones after 3.
    gameTime = wholeSeconds() - m_firstThrowLead;
    initPetPos = pet().getPosition();
    m_seenActivity = engine::Director::getInstance().getEventDispatcher().touchActivity();
    schedule([this](float dt) { checkEnd(dt); }, kEndCheckSeconds);
}

std::optional<HintGesture> ThrowGame::hintGesture() const {
    if (!mNode || !mNode->isVisible()) return std::nullopt;
    const engine::Size size = mNode->getContentSize();
    const engine::Vec2 at = mNode->convertToWorldSpace({size.width / 2, size.height / 2});
    return HintGesture{HintGesture::Kind::TAP, at, at, gameKey};
}

void ThrowGame::checkEnd(float dt) {
    // The back arrow hides itself when it closes the game.
    if (m_ended || (mBtn_goback && !mBtn_goback->isVisible())) return;
    const unsigned long long activity = engine::Director::getInstance().getEventDispatcher().touchActivity();
    // A change of the activity counter since the last check restarts the idle time; this stands
    // before the mask test, so idling also adds up during a throw.
    m_idle = activity == m_seenActivity ? m_idle + dt : 0;
    m_seenActivity = activity;
    // A throw under way (its mask is up) plays out first.
    if (UILayerManager::instance().getTouchNode()) return;
    if (m_throws < kCatchesToEnd && m_idle < kIdleSeconds) return;
    // Set before the closing call, so that later ticks return at the top and the game closes
    // itself once.
    m_ended = true;
    engine::Log::line(getName() + ": ends by itself");
    if (mBtn_goback) mBtn_goback->setVisible(false);
    clickBtnGoBack();
}

engine::Ptr<engine::Sprite> ThrowGame::addProp(const std::string& file, engine::Vec2 at) {
    engine::Node* background = tarLayer->roomScreen().m_background.get();
    auto prop = engine::Sprite::create(file);
    prop->setPosition(at);
    GameTools::getInstance().scalePropScreen(prop, background);
    prop->setVisible(false);
    background->addChild(prop);
    mNode = prop;
    return prop;
}

void ThrowGame::resetPetNode(bool opening) {
    if (opening) {
        curPetPos = initPetPos + engine::Vec2(kPlayOffset, 0);
        runToPlay();
        return;
    }
    // The captured pointer keeps the game alive until the dog is home and the base class's reset
    // has run.
    engine::Ptr<ThrowGame> self(this);
    runPetTo(initPetPos, E_DIRECTION::LEFT, E_PET_STATE::HOME_STAND,
             [self] { self->CareGameLayer::resetPetNode(false); });
}

void ThrowGame::runToPlay() {
    engine::Ptr<engine::Node> prop = mNode;
    runPetTo(curPetPos, E_DIRECTION::RIGHT, E_PET_STATE::HELD_SIT, [prop] { prop->setVisible(true); });
}

void ThrowGame::runPetTo(engine::Vec2 to, E_DIRECTION facing, E_PET_STATE then,
                         std::function<void()> arrived) {
    auto& layers = UILayerManager::instance();
    PetNode& dog = pet();
    // Turns the dog left for the sit after the opening run; HOME_STAND's skeleton is never
    // mirrored, so after the run home it changes nothing.
    const E_DIRECTION back = facing == E_DIRECTION::LEFT ? E_DIRECTION::RIGHT : E_DIRECTION::LEFT;
    dog.runAction(engine::Sequence::create({
        engine::CallFunc::create([&layers, &dog, facing] {
            layers.showTouchNode();
            dog.changeState(E_PET_STATE::YARD_RUN_EMPTY, facing);
        }),
        engine::MoveTo::create(kRunSeconds, to),
        engine::CallFunc::create([&layers, &dog, then, back, arrived = std::move(arrived)] {
            layers.removeTouchNode();
            dog.changeState(then, back);
            arrived();
        }),
    }));
}

// Accepting also counts the throw, so call it once per tap. Whole seconds are compared: with a
// wait of 3, throws at 10.9 and 13.0 both count, though 2.1 s lie between.
bool ThrowGame::acceptThrow() {
    const long long now = wholeSeconds();
    if (now - gameTime < m_throwSeconds) return false;
    gameTime = now;
    ++m_throws;
    m_cheers = true;
    return true;
}

void ThrowGame::flipLocation() {
    curLocation = curLocation == E_THROW_LOCATION::UP ? E_THROW_LOCATION::DOWN : E_THROW_LOCATION::UP;
}

engine::Ptr<engine::FiniteTimeAction> ThrowGame::flight(const Path& path) {
    return engine::BezierTo::create(kFlightSeconds, path);
}

}  // namespace game
