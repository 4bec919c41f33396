#pragma once

#include "engine/nodes/Node.h"

namespace game {

// Counts the child's play, a second at a time, towards the parents' limit (when one is set) and into
// the week's play summary, with the rooms and care games shown: only while the game is in the
// foreground, outside the launch screen and the parents' area, and with the day it was counted on, so
// that a restart the same day goes on from there and a new day starts from nothing. When the
// limit is reached no care game opens any more, and once the one running has ended as it ends the
// bedtime picture comes. Nothing of it shows to the child. It stands in the game's scene.
class PlayTimeKeeper : public engine::Node {
  public:
    static engine::Ptr<PlayTimeKeeper> create() { return engine::make<PlayTimeKeeper>(); }

    // True from the limit's end until an adult lets play go on.
    static bool isUp() { return s_up; }
    // The adult let play go on: the count starts again from nothing.
    static void goOn();
    // The life cycle: time in the background does not count.
    static void setForeground(bool foreground);
    // Seconds a minute of the limit lasts: the settings' (tests and demonstrations shorten it).
    static inline float secondsPerMinute = 60;
    // Play counted since the last save that makes the next one due.
    static constexpr double kSaveEvery = 10;

    void onEnter() override;
    void count(float elapsed);

  private:
    // In the foreground, before the limit's end, outside the launch screen and the parents' area.
    static bool isChildsTime();
    // The room or care game on top, into the week's play.
    static void noteTopScreen();
    static void save();
    static inline bool s_up = false;
    static inline bool s_foreground = true;
    static inline double s_unsaved = 0;
    static inline bool s_noted = false;
};

}  // namespace game
