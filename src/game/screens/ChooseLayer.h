#pragma once

#include "engine/nodes/Layer.h"
#include "engine/nodes/Sprite.h"
#include "game/ui/BaseScreenLayer.h"

namespace game {

class FuncListNode;

// The screen between home and the rooms: the dog stands by a board whose light blinks; a touch on the
// upper middle of the screen takes the child into the parlour. The back key asks whether to leave.
class ChooseLayer : public BaseScreenLayer {
  public:
    static engine::Ptr<ChooseLayer> create() { return engine::make<ChooseLayer>(); }
    ChooseLayer();

    void initData() override;
    void initLayer() override;
    void initButton();

    engine::Sprite* pLight = nullptr;           // owned by the background; hidden between blinks
    engine::LayerColor* pLayerColor = nullptr;  // the touch area, owned by the top anchor
    FuncListNode* mFuncListNode = nullptr;      // owned by the top anchor

  private:
    // The "DogLightThink" timer: the light is on for the first half of each second.
    void blinkLight();
};

}  // namespace game
