#include "game/store/PlayLog.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>

namespace game {

namespace {

// Noon of the day, so that a change of clocks in the night cannot move it to another date.
bool toTime(const std::string& day, std::tm& t) {
    t = {};
    if (std::sscanf(day.c_str(), "%4d-%2d-%2d", &t.tm_year, &t.tm_mon, &t.tm_mday) != 3) return false;
    t.tm_year -= 1900;
    t.tm_mon -= 1;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    return std::mktime(&t) != std::time_t(-1);
}

std::string toDay(const std::tm& t) {
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &t);
    return text;
}

bool isDay(const std::string& text) {
    std::tm t;
    return text.size() == 10 && toTime(text, t) && toDay(t) == text;
}

}  // namespace

void PlayLog::load(const std::string& content) {
    m_days.clear();
    const nlohmann::json days = nlohmann::json::parse(content, nullptr, false);
    if (!days.is_object()) return;
    for (const auto& [day, entry] : days.items()) {
        if (!isDay(day) || !entry.is_object()) continue;
        Day& d = m_days[day];
        if (auto s = entry.find("seconds"); s != entry.end() && s->is_number() && *s >= 0) d.seconds = *s;
        if (auto p = entry.find("played"); p != entry.end() && p->is_array())
            for (const auto& name : *p)
                if (name.is_string()) d.played.insert(name.get<std::string>());
    }
}

bool PlayLog::isPlayLog(const std::string& content) {
    return nlohmann::json::parse(content, nullptr, false).is_object();
}

std::string PlayLog::toText() const {
    nlohmann::json days = nlohmann::json::object();
    for (const auto& [day, d] : m_days)
        days[day] = {{"seconds", std::lround(d.seconds)}, {"played", d.played}};
    return days.dump();
}

void PlayLog::add(const std::string& day, double seconds) {
    m_days[day].seconds += seconds;
}

bool PlayLog::note(const std::string& day, const std::string& screen) {
    return m_days[day].played.insert(screen).second;
}

void PlayLog::forgetBefore(const std::string& today) {
    m_days.erase(m_days.begin(), m_days.lower_bound(dayBefore(today, kDays - 1)));
}

double PlayLog::secondsOn(const std::string& day) const {
    auto it = m_days.find(day);
    return it == m_days.end() ? 0 : it->second.seconds;
}

double PlayLog::secondsSince(const std::string& firstDay) const {
    double seconds = 0;
    for (auto it = m_days.lower_bound(firstDay); it != m_days.end(); ++it) seconds += it->second.seconds;
    return seconds;
}

std::set<std::string> PlayLog::playedSince(const std::string& firstDay) const {
    std::set<std::string> played;
    for (auto it = m_days.lower_bound(firstDay); it != m_days.end(); ++it)
        played.insert(it->second.played.begin(), it->second.played.end());
    return played;
}

std::string PlayLog::dayBefore(const std::string& day, int days) {
    std::tm t;
    if (!toTime(day, t)) return day;
    t.tm_mday -= days;
    t.tm_isdst = -1;
    std::mktime(&t);
    return toDay(t);
}

std::string PlayLog::weekStart(const std::string& day) {
    std::tm t;
    if (!toTime(day, t)) return day;
    // tm_wday counts from Sunday.
    return dayBefore(day, (t.tm_wday + 6) % 7);
}

}  // namespace game
