#pragma once

#include <map>
#include <set>
#include <string>

namespace game {

// What the child played on each of the last seven days, counted on this device for the parents' area
// and sent nowhere: the seconds of play, and the rooms and care games shown, by their screens' names.
// Days are local dates, "YYYY-MM-DD", which sort as they follow each other.
class PlayLog {
  public:
    static constexpr int kDays = 7;

    // From the store: a JSON object of days, each {"seconds": N, "played": [names]}; anything else in
    // it is passed over.
    void load(const std::string& content);
    std::string toText() const;
    // Whether the store's content is a log at all (an object of days); load passes over the rest.
    static bool isPlayLog(const std::string& content);
    void clear() { m_days.clear(); }

    void add(const std::string& day, double seconds);
    // True when the screen had not been played that day yet.
    bool note(const std::string& day, const std::string& screen);
    // Days before the last seven up to `today` are let go.
    void forgetBefore(const std::string& today);

    double secondsOn(const std::string& day) const;
    // From `firstDay` on.
    double secondsSince(const std::string& firstDay) const;
    std::set<std::string> playedSince(const std::string& firstDay) const;

    // The date `days` before `day` (negative: after).
    static std::string dayBefore(const std::string& day, int days);
    // The Monday of the week of `day`.
    static std::string weekStart(const std::string& day);

  private:
    struct Day {
        double seconds = 0;
        std::set<std::string> played;
    };
    std::map<std::string, Day> m_days;
};

}  // namespace game
