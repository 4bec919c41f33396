#include "game/store/SQLManager.h"

#include <ctime>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Director.h"
#include "engine/WallClock.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "game/store/ParentEntity.h"
#include "game/store/PlayerEntity.h"
#include "game/store/SQLDomain.h"
#include "game/store/sql.h"
#include "game/text/TextValues.h"
#include "game/ui/SoundManager.h"

namespace game {

namespace {

// Anything but plain decimal digits reads as no launches.
int launchCount(const std::string& content) {
    const std::optional<int> count = wholeNumber(content);
    return count && *count >= 0 ? *count : 0;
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
    {SQLDomain::DB_ID_USERDATA_PLAY_LOG_,
     [](const std::string& c) { ParentEntity::instance().playLog.load(c); }},
};

std::string databasePath() {
    return engine::Director::getInstance().getFileUtils().getWritablePath() + SQLDomain::SQL_PATH_;
}

// A name beside the database for a damaged copy, with the time: "NAME.damaged-20250101-093000".
std::string damagedName() {
    std::time_t now = std::time_t(engine::WallClock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    std::string base = databasePath() + ".damaged-" + stamp, name = base;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(name, ec); ++n) name = base + "-" + std::to_string(n);
    return name;
}

void logNoSaving() {
    engine::Log::line("sqlite database left as it is: the game runs without saving");
}

}  // namespace

void SQLManager::_init() {
    SoundManager::instance().setSwitchSaver([](bool isMusic, bool open) {
        saveUserData(
            isMusic ? SQLDomain::DB_ID_USERDATA_ISMUSIC_OPEN_ : SQLDomain::DB_ID_USERDATA_ISEFFECT_OPEN_,
            open ? "1" : "0");
    });
    sql::Opened opened = sql::_openDB(SQLDomain::SQL_PATH_);
    if (opened == sql::Opened::damaged) replaceDamaged();
    // Busy past the timeout, or unusable for another reason: the file is no one's to replace.
    if (opened == sql::Opened::unusable) logNoSaving();
    if (sql::_isOpen()) createTables();
    createInitData();
}

void SQLManager::createTables() {
    try {
        createAllTables();
    } catch (const sql::Error& e) {
        // Without the table every read is empty and every save fails on its own: the game goes on.
        engine::Log::line(e.what());
    }
}

void SQLManager::replaceDamaged() {
    struct Kept {
        const char* table;
        sql::Row row;
    };
    std::vector<Kept> kept;
    for (const char* table : SQLDomain::SQL_TABLESETS_::all)
        for (sql::Row& row : sql::_queryAll(table)) kept.push_back({table, std::move(row)});
    sql::_closeDB();

    const std::string path = databasePath(), aside = damagedName();
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    // A journal or write-ahead log (and its index) belongs to the file it was written for.
    for (const char* companion : {"-journal", "-wal", "-shm"})
        if (!ec && std::filesystem::exists(path + companion))
            std::filesystem::rename(path + companion, aside + companion, ec);
    if (ec || sql::_openDB(SQLDomain::SQL_PATH_) != sql::Opened::ok) {
        sql::_closeDB();
        return logNoSaving();
    }
    createTables();
    std::string carried;
    for (const Kept& k : kept) {
        try {
            sql::_insert(k.table, k.row.key, k.row.content);
            carried += (carried.empty() ? "" : ", ") + k.row.key + "=" + k.row.content;
        } catch (const sql::Error& e) {
            engine::Log::line(e.what());
        }
    }
    engine::Log::print("sqlite database damaged: kept as ", aside, "; the fresh one carries over ",
                       carried.empty() ? std::string("nothing") : carried);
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
    try {
        store(tableName, key, content);
    } catch (const sql::Error& e) {
        if (!sql::_isDamage(e.code)) throw;
        // Damage that the check at the open did not see: the same repair, then the save once more.
        engine::Log::line(e.what());
        replaceDamaged();
        store(tableName, key, content);
    }
}

void SQLManager::store(const std::string& tableName, const std::string& key, const std::string& content) {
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
