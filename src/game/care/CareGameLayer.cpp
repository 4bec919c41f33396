/*
 * Runs the life of a care game on top of its room. Construction stores the room, builds the props,
 * slides the room's lists, starts the game's action and, for tool games, a tick that calls
 * updateTool. Closing goes through resetPetNode, which may cheer first and ends in pop. The
 * go-back path stops the tick and running actions before it takes that same route. The dog belongs
 * to the room and is reached through tarLayer.
 */
#include "game/care/CareGameLayer.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "game/GameConfig.h"
#include "game/care/CareRoom.h"
#include "game/dog/PetNode.h"
#include "game/ui/AreaType.h"
#include "game/ui/CheerBurst.h"
#include "game/ui/GameTools.h"
#include "game/ui/SchedulerManager.h"
#include "game/ui/SoundManager.h"
#include "game/ui/TapSparkle.h"
#include "game/ui/UILayerManager.h"

namespace game {

namespace {

constexpr float kToolTickSeconds = 0.1f;
constexpr const char* kThrowMusic = "musics/music_gameBGM.mp3";
constexpr const char* kGoBackFile = "images/layer/gameLayer/Common/btn_go_back.png";
constexpr float kGoBackPressedScale = 1.05f;
constexpr float kGoBackInset = 80;
// The cheer bursts from this share of the dog's height; the dog hops twice meanwhile.
constexpr float kCheerHeight = 0.8f;
constexpr float kHop = 40;
constexpr float kHopSeconds = 0.18f;

void playMusic(const char* file) {
    auto& sound = SoundManager::instance();
    sound.setMusicVolume(GameConfig::MUSIC_::VOLUME_);
    sound.playMusic(file);
}

}  // namespace

CareGameLayer::CareGameLayer(const std::string& name, E_GAME_KIND kind, std::string tickName)
    : PopWinLayer({.type = PopWinDomain_type::PopWinType_noticeDialog, .opacity = 0}),
      m_kind(kind),
      m_tickName(std::move(tickName)) {
    setName(name);
    // By default only timeline games end with a cheer; the other kinds close at once.
    m_cheers = kind == E_GAME_KIND::TIMELINE;
}

void CareGameLayer::construct(const Args& args) {
    if (m_kind == E_GAME_KIND::THROW) playMusic(kThrowMusic);
    initData(args);
    initLayer();
    // Scheduled last, since updateTool may need the room and props set up above. An empty tick
    // name means no tick.
    if (!m_tickName.empty())
        m_tick = SchedulerManager::instance().schedule(
            this, m_tickName, [this](float) { updateTool(); }, kToolTickSeconds);
}

void CareGameLayer::open(engine::Ptr<CareGameLayer> game) {
    // Read before the move below, after which game no longer holds the layer.
    CareRoom* room = game->tarLayer;
    UILayerManager::instance().pushLayer(std::move(game));
    room->setIsPetUpdate(false);
    room->setIsAddTickShow(false);
}

void CareGameLayer::initData(const Args& args) {
    tarLayer = args.tarLayer;
    tarObject = args.tarObject;
}

void CareGameLayer::initLayer() {
    initProps();
    initButton();
    runInitAction();
    HintHand::addTo(*this, [this] { return hintGesture(); });
}

void CareGameLayer::initButton() {
    // Only throw games get this button.
    if (m_kind != E_GAME_KIND::THROW) return;
    auto& tools = GameTools::getInstance();
    mBtn_goback = tools.createSpriteMenu(kGoBackFile, kGoBackPressedScale, [this](engine::MenuItem*) {
        // Hidden at once: the dog's exit takes a while and must not start twice.
        mBtn_goback->setVisible(false);
        clickBtnGoBack();
    });
    const engine::Size size = getContentSize();
    const engine::SafeInsets safe = engine::Director::getInstance().getSafeInsets();
    // Measured from the upper right corner inside the safe area: 1000 wide with a right inset of
    // 40 gives x = 1000 - 40 - 80 = 880.
    mBtn_goback->setPosition(size.width - safe.right - kGoBackInset, size.height - safe.top - kGoBackInset);
    // The button is centred on the menu's origin, and a menu scales about its own centre.
    tools.scaleFitOutScreen(mBtn_goback->getChildByName("MenuItem"));
    addChild(mBtn_goback);
}

void CareGameLayer::runInitAction() {
    resetBtnList(true);
    resetPetNode(true);
    runGameAction();
}

void CareGameLayer::resetBtnList(bool opening) {
    tarLayer->slideLists(opening);
}

void CareGameLayer::resetPetNode(bool opening) {
    // Nothing to do on opening. On closing there are three ways: no cheer pops at once, a cheer
    // that does not hold pops while the burst still plays, and a holding one waits for the burst's
    // length.
    if (opening) return;
    if (!m_cheers) {
        pop();
        return;
    }
    cheer();
    if (!m_cheerHolds) {
        pop();
        return;
    }
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(CheerBurst::kSeconds), engine::CallFunc::create([this] { pop(); })}));
}

void CareGameLayer::cheer() {
    PetNode& dog = pet();
    engine::Node& room = tarLayer->roomScreen();
    // Goes through world space because dog and room have separate coordinates. For a dog 500 high
    // the burst is at 400.
    const engine::Vec2 over = dog.convertToWorldSpace({dog.width / 2, dog.height * kCheerHeight});
    CheerBurst::at(&room, room.convertToNodeSpace(over));
    cheerPet();
    tarLayer->careDone(gameKey);
}

void CareGameLayer::cheerPet() {
    PetNode& dog = pet();
    // Two hops of 40 up and 40 down, 4 x 0.18 = 0.72 s in all, ending at the height where they
    // began.
    dog.runAction(engine::Sequence::create({
        engine::MoveBy::create(kHopSeconds, {0, kHop}),
        engine::MoveBy::create(kHopSeconds, {0, -kHop}),
        engine::MoveBy::create(kHopSeconds, {0, kHop}),
        engine::MoveBy::create(kHopSeconds, {0, -kHop}),
    }));
    // The bathroom's skeleton carries the wash: a new one would lose it.
    if (dog.areaType != E_AREA_TYPE::BATH_ROOM)
        dog.changeState(E_PET_STATE::HOME_SHOUT, E_DIRECTION::RIGHT, false,
                        {{E_PET_STATE::HOME_STAND, true}});
}

void CareGameLayer::pop() {
    // The dog and room are dealt with before the pop, which drops the stack's hold on this game.
    if (m_standsOnClosing) standPet();
    afterCheer();
    UILayerManager::instance().popTargetLayer(this);
}

bool CareGameLayer::onTouchBegan(const engine::Touch& touch) {
    TapSparkle::at(touch.getLocation());
    return true;
}

PetNode& CareGameLayer::pet() const {
    return tarLayer->roomPet();
}

void CareGameLayer::standPet() {
    pet().changeState(E_PET_STATE::HOME_STAND, E_DIRECTION::RIGHT, true);
}

void CareGameLayer::clickBtnGoBack() {
    engine::Ptr<CareGameLayer> keep(this);  // the pop drops the stack's hold
    // The tool's tick stops with the game: the tool leaves with the finger.
    if (m_tick) SchedulerManager::instance().unschedule(m_tick);
    // Zero means no tick, so a second pass does not unschedule the same id again.
    m_tick = 0;
    // What the game still had to do stops too: the cheer holds the game open a while longer.
    stopAllActions();
    // Runs while the tool node still exists, so a game can stop its sounds or effects first.
    goBackFirst();
    if (mNode) {
        mNode->removeFromParent();
        mNode = nullptr;
    }
    if (m_kind == E_GAME_KIND::THROW) playMusic(GameConfig::MUSIC_::ROOMS_);
    resetBtnList(false);
    // Has to follow stopAllActions: the wait before the pop is itself an action on this layer, and
    // stopping it would leave the game open.
    resetPetNode(false);
    // With a holding cheer this runs before the pop, otherwise after it; keep covers the second
    // case.
    goBackLast();
}

}  // namespace game
