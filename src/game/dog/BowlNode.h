#pragma once

#include "engine/nodes/Layer.h"
#include "game/dog/DropTarget.h"

namespace game {

// The parlour's bowl. Feeding icons dropped on it open their games, and a touch that starts on it goes
// nowhere else. The feeding games show their food between copies of its back and front.
class BowlNode : public engine::LayerColor, public DropTarget {
  public:
    struct Params {
        float width = 0;
        float height = 0;
    };

    static engine::Ptr<BowlNode> create(const Params& params);
    explicit BowlNode(const Params& params);

    // Opens the feeding game of the dropped icon's key; any other key does nothing.
    bool runEventWithTouch(const DropSource& gameNode, bool roomHasBowl) override;
    // A tap on the bowl: it rings and hops.
    void answerTap();
    // Adds the back and the front of the bowl, anchored at their bottom centres, to `holder`, a node on
    // the bowl's background: a little below the bowl's own bottom centre, at the prop scale.
    void addCopiesTo(engine::Node* holder) const;

    float width;
    float height;
};

}  // namespace game
