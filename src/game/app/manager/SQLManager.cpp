#include "game/app/manager/SQLManager.h"

#include <charconv>
#include <filesystem>
#include <utility>

#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "game/app/entitys/ParentEntity.h"
#include "game/app/entitys/PlayerEntity.h"
#include "game/app/manager/SQLDomain.h"
#include "game/packages/managers/SoundManager.h"
#include "game/packages/util/sql.h"

namespace game {

namespace {

// Anything but plain decimal digits reads as no launches.
int launchCount(const std::string& content) {
    int count = 0;
    auto [end, ec] = std::from_chars(content.data(), content.data() + content.size(), count);
    bool whole = ec == std::errc() && end == content.data() + content.size();
    return whole && count >= 0 ? count : 0;
}

using Loader = void (*)(const std::string& content);

const std::pair<const char*, Loader> kOwners[] = {
    {SQLDomain::DB_ID_USERDATA_ENGAME_TIMES_,
     [](const std::string& c) { PlayerEntity::instance().enterGameTimes = launchCount(c); }},
    {SQLDomain::DB_ID_USERDATA_ISMUSIC_OPEN_,
     [](const std::string& c) { SoundManager::instance().isMusicOpen = c == "1"; }},
    {SQLDomain::DB_ID_USERDATA_ISEFFECT_OPEN_,
     [](const std::string& c) { SoundManager::instance().isEffectOpen = c == "1"; }},
    {SQLDomain::DB_ID_USERDATA_LANGUAGE_,
     [](const std::string& c) { ParentEntity::instance().loadLanguage(c); }},
    {SQLDomain::DB_ID_USERDATA_PLAY_LIMIT_,
     [](const std::string& c) { ParentEntity::instance().loadPlayTimeLimit(c); }},
    {SQLDomain::DB_ID_USERDATA_PLAY_TODAY_,
     [](const std::string& c) { ParentEntity::instance().loadPlayedToday(c); }},
};

}  // namespace

void SQLManager::_init() {
    if (sql::_openDB(SQLDomain::SQL_PATH_) != 0) {
        // A damaged file costs the remembered values, nothing more.
        std::string path =
            engine::Director::getInstance().getFileUtils().getWritablePath() + SQLDomain::SQL_PATH_;
        std::error_code ec;
        std::filesystem::remove(path, ec);
        sql::_openDB(SQLDomain::SQL_PATH_);
    }
    try {
        createAllTables();
    } catch (const sql::Error& e) {
        // Without the table every read is empty and every save fails on its own: the game goes on.
        engine::Log::line(e.what());
    }
    createInitData();
}

void SQLManager::createAllTables() {
    for (const char* table : SQLDomain::SQL_TABLESETS_::all) sql::_create_table(table);
}

void SQLManager::readAll(const std::string& tableName) {
    for (const sql::Row& row : sql::_queryAll(tableName))
        for (const auto& [key, load] : kOwners)
            if (row.key == key) load(row.content);
}

void SQLManager::saveOne(const std::string& tableName, const std::string& key, const std::string& content) {
    for (const sql::Row& row : sql::_queryAll(tableName)) {
        if (row.key == key) {
            sql::_update(tableName, key, content);
            return;
        }
    }
    sql::_insert(tableName, key, content);
}

void SQLManager::saveUserData(const char* key, const std::string& content) {
    try {
        getInstance().saveOne(SQLDomain::SQL_TABLESETS_::USERDATA_, key, content);
    } catch (const sql::Error& e) {
        engine::Log::line(e.what());
    }
}

void SQLManager::reset() {
    sql::_closeDB();
    object().forgetInit();
}

}  // namespace game
