#pragma once

#include "game/care/yard/ThrowGame.h"

namespace game {

// Frisbee in the yard: the throws alternate between a short one that the dog jumps for and a long one
// beyond the right edge, which it chases; either way it brings the frisbee back.
class FrisbeeGame : public ThrowGame {
  public:
    FrisbeeGame();

    void onTouchEnded(const engine::Touch& touch) override;
    void runFrisbeeAction();

    engine::Ptr<engine::Sprite> mFrisbee;

  protected:
    void initProps() override;

  private:
    // The dog takes `state` facing `facing` and runs to `to` in `seconds`.
    void runPet(E_PET_STATE state, E_DIRECTION facing, float seconds, engine::Vec2 to);
};

}  // namespace game
