#pragma once

#include "engine/nodes/Layer.h"
#include "game/care/yard/ThrowGame.h"

namespace game {

// Ball in the yard: the dog heads the ball back high or low, and the child taps the half of the screen
// where it now lies; a tap in the other half and the dog heads it away, off the left edge.
class BallGame : public ThrowGame {
  public:
    BallGame();

    void onTouchEnded(const engine::Touch& touch) override;
    void runBallAction(bool isHit);

    engine::Ptr<engine::Sprite> mBall;
    // The game layer's upper and lower halves, which tell where a tap ended.
    engine::Ptr<engine::Layer> mTouchArea_Up;
    engine::Ptr<engine::Layer> mTouchArea_Down;

  protected:
    void initProps() override;
    void initButton() override;
};

}  // namespace game
