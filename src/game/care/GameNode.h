#pragma once

#include <vector>

#include "engine/nodes/Layer.h"
#include "game/ui/DropSource.h"
#include "game/ui/GameIcon.h"

namespace game {

class CareRoom;
class CareGameLayer;

// The one touch handler over a room's care-game list: a touch that starts on an icon lifts a big copy
// of it into the drag layer, moves it with the finger and, on release, hands it to the room
// (GameNodeTouch), which tests the drop, shows the small icon again and takes the big one away.
class GameNode : public engine::Layer, public DropSource {
  public:
    struct Params {
        std::vector<GameIcon*> gameNodeList;  // the list's small icons, in list order
        engine::Node* showLayer = nullptr;    // the drag layer
        CareRoom* tarLayer = nullptr;         // the room screen
    };

    // The name of a big icon flying home to the list, for the third of a second that takes.
    static constexpr const char* kGlidingName = "glidingHome";

    static engine::Ptr<GameNode> create(const Params& params);
    explicit GameNode(const Params& params);

    // Opens or ends the care game of the big icon's key: true at touch start, false at release.
    void runTouchEvent(bool began);
    // A tap on an icon or its button: it wiggles with its sound, the dog turns to it and the hand shows
    // what to do.
    void answerTap(const std::string& gameKey);

    std::vector<GameIcon*> gameNodeList;   // owned by the list's buttons
    engine::Node* showLayer;               // owned by the list and the room
    CareRoom* tarLayer;                    // owns the list
    engine::Ptr<CareGameLayer> funcLayer;  // the care game pushed last
    engine::Vec2 dragStartPos;             // the big icon's, in the drag layer's coordinates
    engine::Vec2 touchStartPos;            // the touch's, in the drag layer's coordinates
    double touchStartTime = 0;             // engine seconds
    bool touchMovedAway = false;           // the finger went further than a tap's wobble

  private:
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    // The first icon in list order that is shown and whose own box holds the window point.
    GameIcon* iconAt(engine::Vec2 point) const;
    void lift(GameIcon* icon);
    // A tool game gets the big icon as its tool.
    void openGame(engine::Ptr<GameIcon> tool);
    // A big icon let go at `from` (drag-layer points) where it opened nothing flies back into the place
    // of `small`, which shows again when it lands.
    void glideBack(const std::string& gameKey, engine::Vec2 from, GameIcon* small);
};

}  // namespace game
