#pragma once

namespace game {

// What the game knows of its player: how many launches got past the launch screen.
class PlayerEntity {
  public:
    static PlayerEntity& instance();
    void initData() { enterGameTimes = 0; }

    int enterGameTimes = 0;

  private:
    PlayerEntity() { initData(); }
};

}  // namespace game
