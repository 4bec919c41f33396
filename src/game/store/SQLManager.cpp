#include "game/store/SQLManager.h"

#include <unistd.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/Director.h"
#include "engine/WallClock.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "game/store/ParentEntity.h"
#include "game/store/PlayerEntity.h"
#include "game/store/SQLDomain.h"
#include "game/store/WalCheck.h"
#include "game/store/sql.h"
#include "game/text/LanguageDict.h"
#include "game/text/TextValues.h"
#include "game/ui/SoundManager.h"

namespace game {

namespace {

// Anything but plain decimal digits reads as no launches.
int launchCount(const std::string& content) {
    const std::optional<int> count = wholeNumber(content);
    return count && *count >= 0 ? *count : 0;
}

// A count at the top of its range stays there rather than wrapping to a negative one.
int nextLaunchCount(int count) {
    return count < std::numeric_limits<int>::max() ? count + 1 : count;
}

bool isSwitch(const std::string& content) {
    return content == "0" || content == "1";
}

// Each key the game keeps: what content it could have saved, and who takes it when it loads.
struct Owner {
    const char* key;
    bool (*parses)(const std::string& content);
    void (*load)(const std::string& content);
    bool parents;  // a choice of the parents' area, kept in their copy too
};

const Owner kOwners[] = {
    {SQLDomain::DB_ID_USERDATA_ENGAME_TIMES_,
     [](const std::string& c) {
         const std::optional<int> count = wholeNumber(c);
         return count && *count >= 0;
     },
     [](const std::string& c) { PlayerEntity::instance().enterGameTimes = launchCount(c); }, false},
    {SQLDomain::DB_ID_USERDATA_ISMUSIC_OPEN_, isSwitch,
     [](const std::string& c) { SoundManager::instance().isMusicOpen = c == "1"; }, false},
    {SQLDomain::DB_ID_USERDATA_ISEFFECT_OPEN_, isSwitch,
     [](const std::string& c) { SoundManager::instance().isEffectOpen = c == "1"; }, false},
    {SQLDomain::DB_ID_USERDATA_LANGUAGE_, LanguageDict::isLanguage,
     [](const std::string& c) { ParentEntity::instance().loadLanguage(c); }, true},
    {SQLDomain::DB_ID_USERDATA_PLAY_LIMIT_, ParentEntity::isPlayTimeLimit,
     [](const std::string& c) { ParentEntity::instance().loadPlayTimeLimit(c); }, true},
    {SQLDomain::DB_ID_USERDATA_PLAY_TODAY_, ParentEntity::isPlayedToday,
     [](const std::string& c) { ParentEntity::instance().loadPlayedToday(c); }, true},
    {SQLDomain::DB_ID_USERDATA_PLAY_LOG_, PlayLog::isPlayLog,
     [](const std::string& c) { ParentEntity::instance().playLog.load(c); }, false},
};

const Owner* ownerOf(const std::string& key) {
    for (const Owner& owner : kOwners)
        if (key == owner.key) return &owner;
    return nullptr;
}

// A row the game could have written: one of its keys with content it saves.
bool isGameRow(const sql::Row& row) {
    const Owner* owner = ownerOf(row.key);
    return owner && owner->parses(row.content);
}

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

// The parents' choices as their copy holds them: "key=content" a line.
std::vector<sql::Row> readCopy(const std::string& text) {
    std::vector<sql::Row> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (size_t eq = line.find('='); eq != std::string::npos)
            rows.push_back({line.substr(0, eq), line.substr(eq + 1)});
    return rows;
}

}  // namespace

void SQLManager::_init() {
    SoundManager::instance().setSwitchSaver([](bool isMusic, bool open) {
        saveUserData(
            isMusic ? SQLDomain::DB_ID_USERDATA_ISMUSIC_OPEN_ : SQLDomain::DB_ID_USERDATA_ISEFFECT_OPEN_,
            open ? "1" : "0");
    });
    checkFiles();
    sql::Opened opened = sql::_openDB(SQLDomain::SQL_PATH_);
    if (opened == sql::Opened::damaged) replaceDamaged();
    // Busy past the timeout, or unusable for another reason: the file is no one's to replace.
    if (opened == sql::Opened::readOnly)
        engine::Log::line("sqlite database read as it stands: the game runs without saving");
    if (opened == sql::Opened::unusable) logNoSaving();
    writable_ = sql::_isOpen() && opened != sql::Opened::readOnly;
    if (writable_) createTables();
    // A table the game cannot ask is damage found at the open too: every launch would play on the
    // defaults and save nothing.
    for (const char* table : SQLDomain::SQL_TABLESETS_::all) {
        if (int code = writable_ ? sql::_queryError(table) : 0) {
            engine::Log::print("sqlite open error from errorCode: ", code, " (table ", table, ")");
            replaceDamaged();
            writable_ = sql::_isOpen();
            break;
        }
    }
    createInitData();
}

std::string SQLManager::parentsCopyPath() {
    return databasePath() + ".parents";
}

void SQLManager::checkFiles() {
    const std::string path = databasePath();
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_regular_file(path, ec) && fs::file_size(path, ec) <= 1 && !ec)
        engine::Log::print("sqlite database of ", fs::file_size(path, ec),
                           " bytes: nothing in it to read, the game starts from the defaults");
    for (const char* companion : {"-wal", "-shm"}) {
        const std::string file = path + companion;
        if (!fs::exists(fs::symlink_status(file, ec))) continue;
        if (!fs::is_regular_file(fs::symlink_status(file, ec)) || ::access(file.c_str(), R_OK | W_OK) != 0) {
            const std::string aside = damagedName() + companion;
            fs::rename(file, aside, ec);
            engine::Log::print("sqlite ", file, " is no file to use: ",
                               ec ? "it cannot be set aside" : "set aside as " + aside);
            continue;
        }
        if (std::string(companion) != "-wal") continue;
        auto bytes = engine::FileUtils().getDataFromFile(file);
        const WalCheck check = WalCheck::of(bytes ? *bytes : std::vector<uint8_t>{});
        if (!check.damaged) continue;
        const std::string copy = damagedName() + companion;
        fs::copy_file(file, copy, ec);
        engine::Log::print("sqlite write-ahead log damaged after ", check.frames,
                           " frames: the saves after them are lost; ",
                           ec ? "no copy could be kept" : "a copy is kept as " + copy);
    }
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
    size_t passedOver = 0;
    for (const char* table : SQLDomain::SQL_TABLESETS_::all)
        for (sql::Row& row : sql::_queryAll(table))
            if (isGameRow(row))
                kept.push_back({table, std::move(row)});
            else
                ++passedOver;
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
    engine::Log::print(
        "sqlite database damaged: kept as ", aside, "; the fresh one carries over ",
        carried.empty() ? std::string("nothing") : carried,
        passedOver ? "; " + std::to_string(passedOver) + " rows not the game's passed over" : "");
}

void SQLManager::createAllTables() {
    for (const char* table : SQLDomain::SQL_TABLESETS_::all) sql::_create_table(table);
}

void SQLManager::readAll(const std::string& tableName) {
    for (const sql::Row& row : sql::_queryAll(tableName))
        if (const Owner* owner = ownerOf(row.key)) owner->load(row.content);
    if (!writable_ && tableName == SQLDomain::SQL_TABLESETS_::USERDATA_) readParentsCopy();
}

// The copy is taken with what the database gave, the stricter where they differ: the stricter limit,
// the longer play of the same day, a later day's count.
void SQLManager::readParentsCopy() {
    ParentEntity& parent = ParentEntity::instance();
    const int limit = parent.playTimeLimit;
    const std::string day = parent.playedDay;
    const double played = parent.playedSeconds;
    auto text = engine::FileUtils().getStringFromFile(parentsCopyPath());
    for (const sql::Row& row : readCopy(text ? *text : std::string()))
        if (const Owner* owner = ownerOf(row.key); owner && owner->parents && owner->parses(row.content))
            owner->load(row.content);
    parent.playTimeLimit = ParentEntity::stricterLimit(limit, parent.playTimeLimit);
    if (parent.playedDay < day || (parent.playedDay == day && parent.playedSeconds < played))
        parent.playedDay = day, parent.playedSeconds = played;
    engine::Log::print("sqlite database not writable: the parents' choices ",
                       text ? "of " + parentsCopyPath() + " apply too" : "have no copy to add",
                       "; play-time limit ", parent.playTimeLimit, " minutes");
}

void SQLManager::writeParentsCopy() {
    const ParentEntity& parent = ParentEntity::instance();
    std::string text;
    if (!parent.language.empty())
        text += std::string(SQLDomain::DB_ID_USERDATA_LANGUAGE_) + "=" + parent.language + "\n";
    text += std::string(SQLDomain::DB_ID_USERDATA_PLAY_LIMIT_) + "=" + std::to_string(parent.playTimeLimit) +
            "\n";
    if (!parent.playedDay.empty())
        text += std::string(SQLDomain::DB_ID_USERDATA_PLAY_TODAY_) + "=" + parent.playedDay + " " +
                std::to_string(std::lround(parent.playedSeconds)) + "\n";
    // Whole or not at all: written beside, then put in place.
    const std::string path = parentsCopyPath(), fresh = path + ".new";
    {
        std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) return;
    }
    std::error_code ec;
    std::filesystem::rename(fresh, path, ec);
}

void SQLManager::saveOne(const std::string& tableName, const std::string& key, const std::string& content) {
    withRepair([&] { store(tableName, key, content); });
}

int SQLManager::countLaunch(int current) {
    if (!sql::_isOpen()) return nextLaunchCount(current);
    int count = 0;
    withRepair([&] {
        sql::_inTransaction([&] {
            count = 0;
            for (const sql::Row& row : sql::_queryAll(SQLDomain::SQL_TABLESETS_::USERDATA_))
                if (row.key == SQLDomain::DB_ID_USERDATA_ENGAME_TIMES_) count = launchCount(row.content);
            count = nextLaunchCount(count);
            store(SQLDomain::SQL_TABLESETS_::USERDATA_, SQLDomain::DB_ID_USERDATA_ENGAME_TIMES_,
                  std::to_string(count));
        });
    });
    return count;
}

void SQLManager::withRepair(const std::function<void()>& write) {
    try {
        write();
    } catch (const sql::Error& e) {
        if (!sql::_isDamage(e.code)) throw;
        // Damage that the check at the open did not see: the same repair, then the write once more.
        engine::Log::line(e.what());
        replaceDamaged();
        write();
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
        // A file read as it stands takes no save: the open said so once, every save need not.
        if (getInstance().writable_)
            getInstance().saveOne(SQLDomain::SQL_TABLESETS_::USERDATA_, key, content);
    } catch (const sql::Error& e) {
        engine::Log::line(e.what());
    }
    if (const Owner* owner = ownerOf(key); owner && owner->parents) writeParentsCopy();
}

void SQLManager::reset() {
    sql::_closeDB();
    object().forgetInit();
}

}  // namespace game
