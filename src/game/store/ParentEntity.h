#pragma once

#include <array>
#include <string>

#include "game/store/PlayLog.h"

namespace game {

// What the parents chose behind the gate, remembered between launches: the game's language, the
// play-time limit, the play counted so far today towards it, and the week's play they are shown.
class ParentEntity {
  public:
    static ParentEntity& instance();
    // Nothing chosen: the system's language, no limit, no play counted.
    void initData();

    // From the store; content that is not a choice of the parents' area is passed over.
    void loadLanguage(const std::string& content);
    void loadPlayTimeLimit(const std::string& content);
    void loadPlayedToday(const std::string& content);
    // Whether stored content is one the parents' area saves.
    static bool isPlayTimeLimit(const std::string& content);
    static bool isPlayedToday(const std::string& content);
    // Of two limits in minutes, the one that ends play sooner (0, no limit, is the loosest).
    static int stricterLimit(int a, int b);

    // Chosen in the parents' area: applied at once and saved.
    void setLanguage(const std::string& code);
    void setPlayTimeLimit(int minutes);
    // At launch: the chosen language in place of the system's, unless a setting named one.
    void useChosenLanguage() const;

    // Seconds played on `day` ("YYYY-MM-DD"); a new day starts from nothing.
    double playedOn(const std::string& day);
    void addPlayed(const std::string& day, double seconds);
    void resetPlayed(const std::string& day);
    void savePlayed() const;
    // The week's play, its oldest days let go.
    void savePlayLog();
    // The local date of the engine's wall clock.
    static std::string today();

    static constexpr std::array<int, 4> kPlayTimeLimits = {0, 15, 30, 60};

    std::string language;   // "1", "2", "3", or "" when none was chosen
    int playTimeLimit = 0;  // minutes; 0: no limit
    std::string playedDay;
    double playedSeconds = 0;
    PlayLog playLog;

  private:
    ParentEntity() { initData(); }
};

}  // namespace game
