#include "game/store/SQLManager.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "game/store/ParentEntity.h"
#include "game/store/PlayerEntity.h"
#include "game/store/SQLDomain.h"
#include "game/store/sql.h"
#include "game/ui/SoundManager.h"
#include "support/GameHarness.h"

using game::PlayerEntity;
using game::SoundManager;
using game::SQLManager;
namespace SQLDomain = game::SQLDomain;

namespace {

const std::string kTable = SQLDomain::SQL_TABLESETS_::USERDATA_;
const std::string kCount = SQLDomain::DB_ID_USERDATA_ENGAME_TIMES_;
const std::string kMusic = SQLDomain::DB_ID_USERDATA_ISMUSIC_OPEN_;
const std::string kEffect = SQLDomain::DB_ID_USERDATA_ISEFFECT_OPEN_;

std::string dbPath(const test::GameHarness& h) {
    return h.writablePath() + SQLDomain::SQL_PATH_;
}

// What a restart forgets: the connection and the values held in memory.
void restart() {
    SQLManager::reset();
    PlayerEntity::instance().initData();
    SoundManager::instance().reset();
}

// What the launch screen does with the count.
void launch() {
    SQLManager& store = SQLManager::getInstance();
    store.readAll(kTable);
    int& count = PlayerEntity::instance().enterGameTimes;
    ++count;
    store.saveOne(kTable, kCount, std::to_string(count));
}

using Rows = std::vector<std::pair<std::string, std::string>>;

// A second connection to the same file, as another program would have.
class OtherConnection {
  public:
    explicit OtherConnection(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
    ~OtherConnection() { sqlite3_close(db_); }
    int exec(const std::string& text) { return sqlite3_exec(db_, text.c_str(), nullptr, nullptr, nullptr); }
    Rows rows() {
        Rows out;
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db_, "SELECT key, content FROM user_data", -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW)
            out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                             reinterpret_cast<const char*>(sqlite3_column_text(s, 1)));
        sqlite3_finalize(s);
        return out;
    }

  private:
    sqlite3* db_ = nullptr;
};

}  // namespace

TEST(SQLManager, FirstLaunchCreatesTheFileAndLaterLaunchesUpdateTheOneCountRow) {
    test::GameHarness h;
    ASSERT_FALSE(std::filesystem::exists(dbPath(h)));
    SQLManager::getInstance();
    EXPECT_TRUE(std::filesystem::exists(dbPath(h)));
    EXPECT_TRUE(h.logged("sqlite filePath:" + dbPath(h)));
    EXPECT_TRUE(h.logged("sql create table ok"));

    SQLManager::getInstance().readAll(kTable);
    EXPECT_EQ(PlayerEntity::instance().enterGameTimes, 0);
    EXPECT_TRUE(SoundManager::instance().isMusicOpen);
    EXPECT_TRUE(SoundManager::instance().isEffectOpen);
    launch();
    EXPECT_TRUE(h.logged("sql insert into ok"));
    EXPECT_EQ(OtherConnection(dbPath(h)).rows(), (Rows{{kCount, "1"}}));

    restart();
    SQLManager::getInstance().readAll(kTable);
    EXPECT_EQ(PlayerEntity::instance().enterGameTimes, 1);
    restart();
    launch();
    EXPECT_TRUE(h.logged("sql update ok"));
    EXPECT_EQ(OtherConnection(dbPath(h)).rows(), (Rows{{kCount, "2"}}));
}

// Saves are written ahead into a log beside the file; a program killed before it closes the file
// keeps them, and the next launch reads them.
TEST(SQLManager, SavesOutliveAProgramKilledBeforeItClosesTheFile) {
    test::GameHarness h;
    launch();
    SoundManager::instance().setIsMusicOpen(false);
    ASSERT_TRUE(std::filesystem::exists(dbPath(h) + "-wal"));
    // The files as a killed program leaves them, while the connection is still open.
    const std::string killed = h.writablePath() + "killed/";
    std::filesystem::create_directories(killed);
    for (const char* suffix : {"", "-wal"})
        std::filesystem::copy_file(dbPath(h) + suffix, killed + SQLDomain::SQL_PATH_ + suffix);
    EXPECT_EQ(OtherConnection(killed + SQLDomain::SQL_PATH_).rows(), (Rows{{kCount, "1"}, {kMusic, "0"}}));
}

TEST(SQLManager, StoredTextsLoadAsTheirOwnersReadThem) {
    struct Case {
        std::string key, content;
        int count;
        bool music, effect;
    };
    const Case cases[] = {
        {kMusic, "1", 0, true, true},
        {kMusic, "0", 0, false, true},
        {kMusic, "true", 0, false, true},
        {kMusic, "", 0, false, true},
        {kMusic, " 1", 0, false, true},
        {kEffect, "01", 0, true, false},
        {kEffect, "1", 0, true, true},
        {kCount, "7", 7, true, true},
        {kCount, "abc", 0, true, true},
        {kCount, "-3", 0, true, true},
        {kCount, "12abc", 0, true, true},
        {kCount, "", 0, true, true},
        {kCount, "99999999999999", 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + "=\"" + c.content + "\"");
        test::GameHarness h;  // a fresh file each time
        SQLManager::getInstance().saveOne(kTable, c.key, c.content);
        SQLManager::getInstance().readAll(kTable);
        EXPECT_EQ(PlayerEntity::instance().enterGameTimes, c.count);
        EXPECT_EQ(SoundManager::instance().isMusicOpen, c.music);
        EXPECT_EQ(SoundManager::instance().isEffectOpen, c.effect);
    }
}

TEST(SQLManager, TheParentsChoicesLoadOnlyAsTheValuesTheParentsAreaCanSave) {
    struct Case {
        std::string key, content;
        std::string language;
        int limit;
        std::string day;
        double played;
    };
    const Case cases[] = {
        {"gameLanguage", "2", "2", 0, "", 0},
        {"gameLanguage", "4", "", 0, "", 0},
        {"gameLanguage", "", "", 0, "", 0},
        {"playTimeLimit", "30", "", 30, "", 0},
        {"playTimeLimit", "20", "", 0, "", 0},
        {"playTimeLimit", "15min", "", 0, "", 0},
        {"playTimeToday", "2026-12-24 840", "", 0, "2026-12-24", 840},
        {"playTimeToday", "2026-12-24 -5", "", 0, "", 0},
        {"playTimeToday", "2026-12-24", "", 0, "", 0},
        {"playTimeToday", "2026-12-24 8x", "", 0, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + "=\"" + c.content + "\"");
        test::GameHarness h;
        SQLManager::getInstance().saveOne(kTable, c.key, c.content);
        SQLManager::getInstance().readAll(kTable);
        const auto& parent = game::ParentEntity::instance();
        EXPECT_EQ(parent.language, c.language);
        EXPECT_EQ(parent.playTimeLimit, c.limit);
        EXPECT_EQ(parent.playedDay, c.day);
        EXPECT_EQ(parent.playedSeconds, c.played);
    }
}

TEST(SQLManager, WithDuplicateRowsTheLastDecidesAndASaveUpdatesThemAll) {
    test::GameHarness h;
    SQLManager& store = SQLManager::getInstance();
    game::sql::_insert(kTable, kCount, "3");
    game::sql::_insert(kTable, "someoneElse", "x");
    game::sql::_insert(kTable, kCount, "7");
    store.readAll(kTable);
    EXPECT_EQ(PlayerEntity::instance().enterGameTimes, 7);

    store.saveOne(kTable, kCount, "8");
    store.saveOne(kTable, kEffect, "0");
    store.saveOne(kTable, kEffect, "1");
    EXPECT_EQ(OtherConnection(dbPath(h)).rows(),
              (Rows{{kCount, "8"}, {"someoneElse", "x"}, {kCount, "8"}, {kEffect, "1"}}));
}

TEST(SQLManager, KeysAndContentsAreStoredVerbatimWhateverTheyHold) {
    test::GameHarness h;
    SQLManager& store = SQLManager::getInstance();
    store.saveOne(kTable, kMusic, "1");
    const Rows odd = {
        {"it's", "\"quoted\" and 'single'"},
        {"x'); DROP TABLE user_data; --", "y\"); DELETE FROM user_data; --"},
        {"' OR '1'='1", "0"},
        {"k", "line\nbreak; \\ % _ ?1 :a"},
    };
    for (const auto& [key, content] : odd) store.saveOne(kTable, key, content);
    // An update of a key that looks like a condition touches its own row only.
    store.saveOne(kTable, "' OR '1'='1", "changed");

    Rows expected = {{kMusic, "1"}};
    expected.insert(expected.end(), odd.begin(), odd.end());
    expected[3].second = "changed";
    EXPECT_EQ(OtherConnection(dbPath(h)).rows(), expected);
}

TEST(SQLManager, AFileThatIsNoDatabaseIsReplacedByAFreshOne) {
    test::GameHarness h;
    std::ofstream(dbPath(h)) << std::string(2048, 'x');
    SQLManager& store = SQLManager::getInstance();
    EXPECT_TRUE(h.logged("sqlite open error from errorCode: " + std::to_string(SQLITE_NOTADB)));
    EXPECT_TRUE(game::sql::_isOpen());
    store.readAll(kTable);
    EXPECT_EQ(PlayerEntity::instance().enterGameTimes, 0);

    launch();
    restart();
    SQLManager::getInstance().readAll(kTable);
    EXPECT_EQ(PlayerEntity::instance().enterGameTimes, 1);
}

TEST(SQLManager, WithoutAUsableFileTheGameRunsOnTheDefaults) {
    test::GameHarness h;
    // A folder in the file's place cannot be opened, and is no damaged file to replace.
    std::filesystem::create_directories(dbPath(h) + "/inside");
    SQLManager& store = SQLManager::getInstance();
    EXPECT_FALSE(game::sql::_isOpen());
    store.readAll(kTable);
    launch();
    SoundManager::instance().setIsMusicOpen(false);
    EXPECT_EQ(PlayerEntity::instance().enterGameTimes, 1);
    EXPECT_FALSE(SoundManager::instance().isMusicOpen);
}

TEST(SQLManager, FailedStatementsRaiseTextsNamingThemAndStoreNothing) {
    test::GameHarness h;
    SQLManager::getInstance().saveOne(kTable, kMusic, "1");
    OtherConnection other(dbPath(h));
    ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);  // holds the write lock

    const std::string busy = std::to_string(SQLITE_BUSY);
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { game::sql::_create_table("other_table"); },
         "create table other_table error from errorCode: " + busy},
        {[] { game::sql::_update(kTable, kMusic, "0"); },
         "update tableuser_data key: isMusicOpen from errorCode: " + busy},
        {[] { game::sql::_insert(kTable, kEffect, "0"); },
         "insert into user_data error from errorCode: " + busy},
    };
    for (const auto& [statement, text] : cases) {
        try {
            statement();
            ADD_FAILURE() << "no error for: " << text;
        } catch (const game::sql::Error& e) {
            EXPECT_EQ(e.what(), text);
        }
    }
    other.exec("ROLLBACK");
    EXPECT_EQ(other.rows(), (Rows{{kMusic, "1"}}));
}

TEST(SQLManager, AFailedSaveOfASwitchIsLoggedAndTheSwitchHoldsForTheRun) {
    test::GameHarness h;
    SQLManager::getInstance();
    {
        OtherConnection other(dbPath(h));
        ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);
        SoundManager::instance().setIsMusicOpen(false);
        EXPECT_TRUE(h.logged("insert into user_data error from errorCode: " + std::to_string(SQLITE_BUSY)));
        EXPECT_FALSE(SoundManager::instance().isMusicOpen);
    }
    restart();
    SQLManager::getInstance().readAll(kTable);
    EXPECT_TRUE(SoundManager::instance().isMusicOpen);  // it was never stored

    SoundManager::instance().setIsMusicOpen(false);  // the lock is gone: this one is stored
    restart();
    SQLManager::getInstance().readAll(kTable);
    EXPECT_FALSE(SoundManager::instance().isMusicOpen);
}

namespace {

// A store of a launch count of 5 and both sound switches off, closed.
void storeFiveAndSwitchesOff(const test::GameHarness& h, const std::string& extra = {}) {
    OtherConnection other(dbPath(h));
    other.exec("CREATE TABLE user_data (key, content)");
    other.exec(
        "INSERT INTO user_data VALUES ('enterGameTimes', '5'), ('isMusicOpen', '0'), ('isEffectOpen', '0')");
    if (!extra.empty()) other.exec(extra);
}

const Rows kFiveAndSwitchesOff = {{kCount, "5"}, {kMusic, "0"}, {kEffect, "0"}};

void overwrite(const std::string& path, long offset, const std::string& bytes) {
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(offset);
    f.write(bytes.data(), std::streamsize(bytes.size()));
}

std::vector<std::string> damagedCopies(const test::GameHarness& h) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(h.writablePath())) {
        std::string name = e.path().filename().string();
        if (name.rfind(std::string(SQLDomain::SQL_PATH_) + ".damaged-", 0) == 0) names.push_back(name);
    }
    return names;
}

}  // namespace

// Another program's lock is waited for, then the file is read as it stands and left alone: what it
// holds applies, and nothing is saved.
TEST(SQLManager, ALockedFileIsReadAsItStandsNeverReplacedAndTheRunGoesOnWithoutSaving) {
    test::GameHarness h;
    storeFiveAndSwitchesOff(h);
    {
        OtherConnection other(dbPath(h));
        ASSERT_EQ(other.exec("BEGIN EXCLUSIVE"), SQLITE_OK);
        SQLManager& store = SQLManager::getInstance();
        EXPECT_TRUE(h.logged("sqlite open error from errorCode: " + std::to_string(SQLITE_BUSY)));
        EXPECT_TRUE(h.logged("sqlite database read as it stands: the game runs without saving"));
        store.readAll(kTable);
        EXPECT_EQ(PlayerEntity::instance().enterGameTimes, 5);
        EXPECT_FALSE(SoundManager::instance().isMusicOpen);
        EXPECT_THROW(store.countLaunch(5), game::sql::Error);
        SoundManager::instance().setIsMusicOpen(true);  // for this run only
        other.exec("ROLLBACK");
    }
    EXPECT_EQ(OtherConnection(dbPath(h)).rows(), kFiveAndSwitchesOff);
    EXPECT_TRUE(damagedCopies(h).empty());
    restart();
    SQLManager::getInstance().readAll(kTable);
    EXPECT_EQ(PlayerEntity::instance().enterGameTimes, 5);
    EXPECT_FALSE(SoundManager::instance().isMusicOpen);
}

// A file that opens but fails its check is kept beside a fresh one that carries what can be read.
TEST(SQLManager, AFileDamagedAtTheOpenIsKeptAsideAndWhatCanBeReadCarriesOver) {
    struct Case {
        const char* label;
        std::function<void(const std::string&)> damage;
        Rows carried;
        const char* logged;
    } cases[] = {
        {"truncated to 4097 bytes",
         [](const std::string& p) { std::filesystem::resize_file(p, 4097); },
         {},
         "the fresh one carries over nothing"},
        // The third page, another table's, changed: our table still reads.
        {"one page changed", [](const std::string& p) { overwrite(p, 2 * 4096, std::string(4096, '\xab')); },
         kFiveAndSwitchesOff,
         "the fresh one carries over enterGameTimes=5, isMusicOpen=0, isEffectOpen=0; 3 rows not the game's "
         "passed over"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        test::GameHarness h;
        storeFiveAndSwitchesOff(
            h,
            "INSERT INTO user_data VALUES ('', ''), ('enterGameTimes', 'x'), ('other', '1');"
            "CREATE TABLE other (x); INSERT INTO other VALUES (randomblob(500))");
        ASSERT_EQ(std::filesystem::file_size(dbPath(h)), 3u * 4096u);
        c.damage(dbPath(h));
        SQLManager::getInstance();
        auto copies = damagedCopies(h);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_TRUE(h.logged("sqlite database damaged: kept as " + h.writablePath() + copies[0]));
        EXPECT_TRUE(h.logged(c.logged));
        EXPECT_EQ(OtherConnection(dbPath(h)).rows(), c.carried);
        // Saves work again: the count goes on from what was kept.
        launch();
        restart();
        SQLManager::getInstance().readAll(kTable);
        EXPECT_EQ(PlayerEntity::instance().enterGameTimes, c.carried.empty() ? 1 : 6);
        EXPECT_EQ(damagedCopies(h).size(), 1u);
    }
}

// Damage that shows only at a save: the same repair, and the save lands in the fresh file.
TEST(SQLManager, AFileDamagedAtASaveIsReplacedAndTheSaveIsKept) {
    test::GameHarness h;
    storeFiveAndSwitchesOff(h);
    SQLManager::getInstance().readAll(kTable);
    ASSERT_TRUE(damagedCopies(h).empty());
    // Another program's commit, copied back into the file, makes the open connection read the file
    // again; then the table's page is garbled there.
    {
        OtherConnection other(dbPath(h));
        ASSERT_EQ(other.exec("UPDATE user_data SET content = content"), SQLITE_OK);
        ASSERT_EQ(other.exec("PRAGMA wal_checkpoint(TRUNCATE)"), SQLITE_OK);
    }
    overwrite(dbPath(h), 4096, std::string(4096, '\x5a'));
    launch();
    EXPECT_TRUE(h.logged("insert into user_data error from errorCode: " + std::to_string(SQLITE_CORRUPT)));
    ASSERT_EQ(damagedCopies(h).size(), 1u);
    EXPECT_TRUE(h.logged("sqlite database damaged: kept as"));
    EXPECT_EQ(OtherConnection(dbPath(h)).rows(), (Rows{{kCount, "6"}}));
}

// Launches at once each count: the count is read and increased in one transaction, from what the
// file holds then, waiting for another launch's transaction rather than failing.
TEST(SQLManager, ALaunchCountsFromWhatTheFileHoldsInOneTransaction) {
    test::GameHarness h;
    storeFiveAndSwitchesOff(h);
    SQLManager& store = SQLManager::getInstance();
    store.readAll(kTable);
    ASSERT_EQ(PlayerEntity::instance().enterGameTimes, 5);
    OtherConnection other(dbPath(h));
    other.exec("UPDATE user_data SET content = '6' WHERE key = 'enterGameTimes'");  // counted meanwhile
    EXPECT_EQ(store.countLaunch(5), 7);
    ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);
    std::thread finish([&other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.exec("COMMIT");
    });
    EXPECT_EQ(store.countLaunch(7), 8);
    finish.join();
    EXPECT_EQ(other.rows(), (Rows{{kCount, "8"}, {kMusic, "0"}, {kEffect, "0"}}));
}

namespace {

void writeCopy(const test::GameHarness& h, const std::string& text) {
    std::ofstream(h.writablePath() + SQLDomain::SQL_PATH_ + ".parents") << text;
}

}  // namespace

// The parents' choices fail closed: saved, they are copied beside the database; when it cannot be
// written, the copy applies too and of two limits the stricter holds; when it cannot be read at all,
// the copy alone.
TEST(SQLManager, WhenTheFileCannotBeWrittenTheParentsStricterLimitStillHolds) {
    {
        test::GameHarness h;
        SQLManager::getInstance();
        game::ParentEntity::instance().setPlayTimeLimit(15);
        std::ifstream copy(SQLManager::parentsCopyPath());
        std::string text((std::istreambuf_iterator<char>(copy)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text, "playTimeLimit=15\n");
    }
    const struct {
        const char* label;
        const char* stored;  // the file's limit, or null: no file that opens
        const char* copied;  // the copy's, or null: no copy
        int applies;
    } cases[] = {
        {"the copy stricter", "60", "15", 15},     {"the file stricter", "15", "60", 15},
        {"the copy has none", "30", "0", 30},      {"no copy", "30", nullptr, 30},
        {"no file that opens", nullptr, "15", 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        test::GameHarness h;
        if (c.copied)
            writeCopy(h, std::string("playTimeLimit=") + c.copied + "\nplayTimeToday=2027-01-04 61\n");
        std::optional<OtherConnection> holder;
        if (c.stored) {
            storeFiveAndSwitchesOff(
                h, std::string("INSERT INTO user_data VALUES ('playTimeLimit', '") + c.stored + "')");
            holder.emplace(dbPath(h));
            ASSERT_EQ(holder->exec("BEGIN EXCLUSIVE"), SQLITE_OK);
        } else {
            std::filesystem::create_directories(dbPath(h) + "/inside");
        }
        SQLManager::getInstance().readAll(kTable);
        EXPECT_EQ(game::ParentEntity::instance().playTimeLimit, c.applies);
        EXPECT_TRUE(h.logged("play-time limit " + std::to_string(c.applies) + " minutes"));
        if (c.copied) {
            EXPECT_EQ(game::ParentEntity::instance().playedOn("2027-01-04"), 61);
        }
        if (c.stored) holder->exec("ROLLBACK");
    }
}

// Damage SQLite does not call corruption is damage too, when the open finds it: a schema whose text
// now names another column, a file too short to hold anything (logged, and started afresh), a log or
// index that is no file (set aside), a log damaged part way (logged, a copy kept).
TEST(SQLManager, EveryKindOfDamageAtTheOpenIsLoggedAndSavesWorkAfterIt) {
    const struct {
        const char* label;
        std::function<void(const test::GameHarness&)> damage;
        const char* logged;
    } cases[] = {
        {"a column renamed in the schema's text",
         [](const test::GameHarness& h) {
             storeFiveAndSwitchesOff(h);
             std::ifstream in(dbPath(h), std::ios::binary);
             std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
             const size_t at = bytes.find("(key, content)");
             ASSERT_NE(at, std::string::npos);
             overwrite(dbPath(h), long(at + 3), "z");
         },
         "sqlite open error from errorCode: 1 (table user_data)"},
        {"0 bytes", [](const test::GameHarness& h) { std::ofstream(dbPath(h)); },
         "sqlite database of 0 bytes: nothing in it to read, the game starts from the defaults"},
        {"1 byte", [](const test::GameHarness& h) { std::ofstream(dbPath(h)) << "x"; },
         "sqlite database of 1 bytes: nothing in it to read, the game starts from the defaults"},
        {"an index that is a folder",
         [](const test::GameHarness& h) {
             storeFiveAndSwitchesOff(h);
             std::filesystem::create_directories(dbPath(h) + "-shm/x");
         },
         "-shm is no file to use: set aside as "},
        {"a log that is a folder",
         [](const test::GameHarness& h) {
             storeFiveAndSwitchesOff(h);
             std::filesystem::create_directories(dbPath(h) + "-wal/x");
         },
         "-wal is no file to use: set aside as "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        test::GameHarness h;
        c.damage(h);
        SQLManager::getInstance().readAll(kTable);
        EXPECT_TRUE(h.logged(c.logged));
        const int before = PlayerEntity::instance().enterGameTimes;
        SoundManager::instance().setIsMusicOpen(false);
        EXPECT_EQ(SQLManager::getInstance().countLaunch(before), before + 1);
        restart();
        SQLManager::getInstance().readAll(kTable);
        EXPECT_EQ(PlayerEntity::instance().enterGameTimes, before + 1);
        EXPECT_FALSE(SoundManager::instance().isMusicOpen);
    }
}

TEST(SQLManager, ALogDamagedPartWayIsLoggedAndACopyKept) {
    test::GameHarness h;
    const std::string killed = h.writablePath() + "killed/";
    std::filesystem::create_directories(killed);
    launch();
    SoundManager::instance().setIsMusicOpen(false);
    SoundManager::instance().setIsEffectOpen(false);
    for (const char* suffix : {"", "-wal"})
        std::filesystem::copy_file(dbPath(h) + suffix, killed + SQLDomain::SQL_PATH_ + suffix);
    restart();
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(dbPath(h) + suffix);
    for (const char* suffix : {"", "-wal"})
        std::filesystem::copy_file(killed + SQLDomain::SQL_PATH_ + suffix, dbPath(h) + suffix);
    const auto size = std::filesystem::file_size(dbPath(h) + "-wal");
    overwrite(dbPath(h) + "-wal", long(size) - 100, "\x7f");  // in the last save's frame
    SQLManager::getInstance().readAll(kTable);
    EXPECT_TRUE(h.logged("sqlite write-ahead log damaged after "));
    EXPECT_TRUE(
        h.logged("frames: the saves after them are lost; a copy is kept as " + dbPath(h) + ".damaged-"));
    EXPECT_EQ(PlayerEntity::instance().enterGameTimes, 1);
    EXPECT_FALSE(SoundManager::instance().isMusicOpen);
}
