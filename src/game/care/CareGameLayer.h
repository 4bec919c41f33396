#pragma once

#include <optional>
#include <string>

#include "engine/nodes/Menu.h"
#include "game/ui/GameIcon.h"
#include "game/ui/HintHand.h"
#include "game/ui/PopWinLayer.h"
#include "game/ui/SchedulerManager.h"

namespace game {

class CareRoom;
class PetNode;

// What drives a care game and how it ends.
enum class E_GAME_KIND {
    TIMELINE,  // one timed sequence from the start; it closes itself at its end
    TOOL,      // the lifted icon is the tool; a 0.1 s tick follows it; the opener closes it on release
    THROW,     // taps throw a prop to the dog; a go-back button closes it, and it has its own music
};

// The frame every care game is built on: a transparent dialog over the room screen that swallows every
// touch, drives the room's dog and props, slides the room's lists away while it runs and back when it
// closes, and pops itself.
class CareGameLayer : public PopWinLayer {
  public:
    struct Args {
        CareRoom* tarLayer = nullptr;
        engine::Ptr<GameIcon> tarObject;  // the tool (tool games)
    };

    // Builds a game: the whole construction runs here, before the opener pushes it.
    template <class T>
    static engine::Ptr<T> create(const Args& args) {
        auto game = engine::make<T>();
        game->construct(args);
        return game;
    }
    // What every opener does: pushes the game over its room, then switches the room's idle behaviour
    // and want bubbles off.
    static void open(engine::Ptr<CareGameLayer> game);

    // A game's data comes from its Args; the screen's initData() stays reachable beside it.
    using BaseScreenLayer::initData;
    virtual void initData(const Args& args);
    // The props of the start, initButton, runInitAction.
    void initLayer() override;
    virtual void initButton();
    virtual void runInitAction();
    // Slides the room's lists off the screen (opening) or back home.
    void resetBtnList(bool opening);
    // The dog's entry (opening) or exit; the exit ends with the game's pop, after the cheer when the
    // game did something.
    virtual void resetPetNode(bool opening);
    // The one way out.
    void clickBtnGoBack();
    // A touch the game has no use for gets the sparkle; the dialog's own logging handlers stay quiet.
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch&) override {}
    void onTouchEnded(const engine::Touch&) override {}

    std::string gameKey;           // which game this is; set by the factory
    CareRoom* tarLayer = nullptr;  // owns the game's props and dog
    engine::Ptr<GameIcon> tarObject;
    engine::Ptr<engine::Node> mNode;  // the game's own node on the room background, if it has one
    engine::Ptr<engine::Menu> mBtn_goback;

  protected:
    // `tickName` names a tool game's 0.1 s tick, which runs updateTool.
    CareGameLayer(const std::string& name, E_GAME_KIND kind, std::string tickName = {});

    virtual void initProps() {}
    // What the hand shows a child who stops: nothing in the games that play by themselves.
    virtual std::optional<HintGesture> hintGesture() const { return std::nullopt; }
    virtual void runGameAction() {}
    virtual void updateTool() {}
    // The game's own steps at the start and at the end of closing.
    virtual void goBackFirst() {}
    virtual void goBackLast() {}

    // The room's dog, which the game drives.
    PetNode& pet() const;
    // The room's dog stands facing right, looping: how most games leave it.
    void standPet();
    // The dog's part in the cheer: a little hop, and a happy bark where its skeleton has one.
    virtual void cheerPet();
    // What the game leaves behind once the cheer is over, just before the pop.
    virtual void afterCheer() {}

    // Whether the dog's exit stands it just before the pop.
    bool m_standsOnClosing = false;
    // Whether the game did something worth a cheer: the games that play themselves always do, a tool
    // once it has worked on the dog, a throw game once it threw.
    bool m_cheers = false;
    // Whether the game stays over the room while the cheer plays; a tool game leaves with the finger
    // and its cheer plays on over the room.
    bool m_cheerHolds = true;

  private:
    void construct(const Args& args);
    void cheer();
    void pop();

    SchedulerManager::Handle m_tick = 0;

    E_GAME_KIND m_kind;
    std::string m_tickName;
};

}  // namespace game
