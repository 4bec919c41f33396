#include "game/store/ParentEntity.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <optional>
#include <string_view>

#include "engine/WallClock.h"
#include "engine/base/Log.h"
#include "game/native/GlobalV.h"
#include "game/store/SQLDomain.h"
#include "game/store/SQLManager.h"
#include "game/text/LanguageDict.h"
#include "game/text/TextValues.h"

namespace game {

ParentEntity& ParentEntity::instance() {
    static ParentEntity parent;
    return parent;
}

void ParentEntity::initData() {
    language.clear();
    playTimeLimit = 0;
    playedDay.clear();
    playedSeconds = 0;
    playLog.clear();
}

void ParentEntity::loadLanguage(const std::string& content) {
    if (LanguageDict::isLanguage(content)) language = content;
}

bool ParentEntity::isPlayTimeLimit(const std::string& content) {
    const std::optional<int> minutes = wholeNumber(content);
    return minutes &&
           std::find(kPlayTimeLimits.begin(), kPlayTimeLimits.end(), *minutes) != kPlayTimeLimits.end();
}

bool ParentEntity::isPlayedToday(const std::string& content) {
    const size_t space = content.find(' ');
    if (space == std::string::npos) return false;
    const std::optional<int> seconds = wholeNumber(std::string_view(content).substr(space + 1));
    return seconds && *seconds >= 0;
}

int ParentEntity::stricterLimit(int a, int b) {
    if (a == 0 || b == 0) return std::max(a, b);
    return std::min(a, b);
}

void ParentEntity::loadPlayTimeLimit(const std::string& content) {
    if (isPlayTimeLimit(content)) playTimeLimit = *wholeNumber(content);
}

void ParentEntity::loadPlayedToday(const std::string& content) {
    if (!isPlayedToday(content)) return;
    const size_t space = content.find(' ');
    playedDay = content.substr(0, space);
    playedSeconds = *wholeNumber(std::string_view(content).substr(space + 1));
}

void ParentEntity::setLanguage(const std::string& code) {
    if (!LanguageDict::isLanguage(code)) return;
    language = code;
    SQLManager::saveUserData(SQLDomain::DB_ID_USERDATA_LANGUAGE_, code);
    GlobalV.language = code;
    LanguageDict::load(code, GlobalV.contactLines);
}

void ParentEntity::setPlayTimeLimit(int minutes) {
    if (std::find(kPlayTimeLimits.begin(), kPlayTimeLimits.end(), minutes) == kPlayTimeLimits.end()) return;
    playTimeLimit = minutes;
    SQLManager::saveUserData(SQLDomain::DB_ID_USERDATA_PLAY_LIMIT_, std::to_string(minutes));
}

void ParentEntity::useChosenLanguage() const {
    if (GlobalV.languageFromSetting || language.empty() || language == GlobalV.language) return;
    engine::Log::print("ParentEntity: the language chosen by the parents: ", language);
    GlobalV.language = language;
    LanguageDict::load(language, GlobalV.contactLines);
}

double ParentEntity::playedOn(const std::string& day) {
    if (day != playedDay) resetPlayed(day);
    return playedSeconds;
}

void ParentEntity::addPlayed(const std::string& day, double seconds) {
    playedSeconds = playedOn(day) + seconds;
}

void ParentEntity::resetPlayed(const std::string& day) {
    playedDay = day;
    playedSeconds = 0;
}

void ParentEntity::savePlayed() const {
    SQLManager::saveUserData(SQLDomain::DB_ID_USERDATA_PLAY_TODAY_,
                             playedDay + " " + std::to_string(std::lround(playedSeconds)));
}

void ParentEntity::savePlayLog() {
    playLog.forgetBefore(today());
    SQLManager::saveUserData(SQLDomain::DB_ID_USERDATA_PLAY_LOG_, playLog.toText());
}

std::string ParentEntity::today() {
    const auto now = static_cast<std::time_t>(engine::WallClock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char day[16];
    std::strftime(day, sizeof day, "%Y-%m-%d", &local);
    return day;
}

}  // namespace game
