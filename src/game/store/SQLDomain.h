#pragma once

#include <array>

// Where the remembered values live: the database file, its one table and the keys of its rows.
namespace game::SQLDomain {

inline constexpr const char* SQL_PATH_ = "Wagmoor_DataBase.sqlite3";

namespace SQL_TABLESETS_ {
inline constexpr const char* USERDATA_ = "user_data";
inline constexpr std::array<const char*, 1> all = {USERDATA_};
}  // namespace SQL_TABLESETS_

inline constexpr const char* DB_ID_USERDATA_ENGAME_TIMES_ = "enterGameTimes";
inline constexpr const char* DB_ID_USERDATA_ISMUSIC_OPEN_ = "isMusicOpen";
inline constexpr const char* DB_ID_USERDATA_ISEFFECT_OPEN_ = "isEffectOpen";
// The parents' choices: the language code ("1", "2", "3"), the play-time limit in minutes ("0": none)
// and the play counted so far on one day ("YYYY-MM-DD seconds").
inline constexpr const char* DB_ID_USERDATA_LANGUAGE_ = "gameLanguage";
inline constexpr const char* DB_ID_USERDATA_PLAY_LIMIT_ = "playTimeLimit";
inline constexpr const char* DB_ID_USERDATA_PLAY_TODAY_ = "playTimeToday";
// The play summary of the parents' area: the last seven days' seconds and what was played (PlayLog).
inline constexpr const char* DB_ID_USERDATA_PLAY_LOG_ = "playLog";

}  // namespace game::SQLDomain
