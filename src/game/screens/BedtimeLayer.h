#pragma once

#include "engine/nodes/Layer.h"

namespace engine {
class Menu;
class MenuItem;
}  // namespace engine

namespace game {

class AreaLayer;
class GateButton;

// The end of play time: the dog yawns and falls asleep in its room, the lists fold away and the music
// fades out; then a calm night picture with a sleeping moon, and no words, covers the game and takes
// every touch. Only an adult gets past it, through the parental gate, to choose between playing on
// (the count starts again) and closing the game, each named in words under its picture. It stands on the
// scene above the screens and below the gate, outside the screen stack.
class BedtimeLayer : public engine::Layer {
  public:
    static constexpr int kZOrder = 9000;
    // Seconds of the music's fade, and from the start until the night picture has come.
    static constexpr float kFadeSeconds = 3;
    static constexpr float kNightSeconds = 4.5f;

    static bool isShowing();
    static void begin();
    BedtimeLayer();

    // The adult's corner button, held for a second: the gate, whose pass shows the two ways on.
    void openGate();
    void showChoices();
    void goOn();
    void closeGame();

    GateButton* lockButton = nullptr;        // a child
    engine::MenuItem* goOnButton = nullptr;  // owned by the layer's menu, as is the other choice
    engine::MenuItem* closeButton = nullptr;

    void onExit() override;

  private:
    static AreaLayer* room();
    void fallAsleep(AreaLayer& room);
    void fadeMusic();
    void showNight();

    engine::Menu* m_menu = nullptr;  // a child
    static inline BedtimeLayer* s_shown = nullptr;
};

}  // namespace game
