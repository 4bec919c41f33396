#include "game/store/sql.h"

#include <sqlite3.h>

#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace game::sql {

namespace {

sqlite3* db = nullptr;

std::string identifier(const std::string& name) {
    std::string quoted = "\"";
    for (char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// One prepared statement; `code` is the first failure's SQLite result code, or SQLITE_OK.
class Statement {
  public:
    explicit Statement(const std::string& text) {
        code = sqlite3_prepare_v2(db, text.c_str(), -1, &stmt_, nullptr);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // The text must outlive the statement's run.
    void bind(int index, const std::string& text) {
        if (code == SQLITE_OK)
            code = sqlite3_bind_text(stmt_, index, text.data(), int(text.size()), SQLITE_STATIC);
    }
    // Steps once: true while a row is there; on the end or a failure false, with `code` set.
    bool step() {
        if (code != SQLITE_OK) return false;
        int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) code = rc;
        return false;
    }
    std::string text(int column) const {
        auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return chars ? std::string(chars, size_t(sqlite3_column_bytes(stmt_, column))) : std::string();
    }

    int code = SQLITE_OK;

  private:
    sqlite3_stmt* stmt_ = nullptr;
};

int runWithKeyAndContent(const std::string& text, const std::string& key, const std::string& content) {
    Statement s(text);
    s.bind(1, key);
    s.bind(2, content);
    s.step();
    return s.code;
}

// Runs a statement into `value`: the first column of its first row. Returns SQLite's result code.
int firstValue(const char* text, std::string& value) {
    auto keepFirst = [](void* out, int, char** values, char**) {
        auto& kept = *static_cast<std::string*>(out);
        if (kept.empty() && values[0]) kept = values[0];
        return 0;
    };
    return sqlite3_exec(db, text, keepFirst, &value, nullptr);
}

// Runs the quick check: SQLITE_OK when it finds nothing wrong, SQLITE_CORRUPT when it reports damage,
// else the code it failed with.
int quickCheck() {
    std::string verdict;
    int rc = firstValue("PRAGMA quick_check", verdict);
    if (rc != SQLITE_OK) return rc;
    if (verdict == "ok") return SQLITE_OK;
    engine::Log::print("sqlite quick_check: ", verdict);
    return SQLITE_CORRUPT;
}

// Saves go to a write-ahead log, synced to the disk only when it is copied back into the file: a save
// costs microseconds instead of the rollback journal's fsyncs, which take tens of milliseconds of a
// frame on a slow or busy disk. An ended program, even a killed one, loses nothing; a power cut may
// lose the last saves but leaves the file whole. The browser keeps the rollback journal: its files
// live in memory and are written to IndexedDB whole, so there is no fsync to save, and its file
// system has no shared memory for the log's index. Where the log cannot be had (another connection
// holding the file), the store goes on with the journal the file has.
void useWriteAheadLog() {
#ifndef __EMSCRIPTEN__
    std::string mode;
    int rc = firstValue("PRAGMA journal_mode=WAL", mode);
    if (rc != SQLITE_OK) return engine::Log::print("sqlite write-ahead log unavailable from errorCode: ", rc);
    if (mode != "wal") return engine::Log::print("sqlite write-ahead log unavailable, journal mode: ", mode);
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
#endif
}

// Opens `name` and reads and checks it: opening is lazy, and a damaged file shows only when something
// is read. Waits a while for another program's lock.
int openChecked(const std::string& name, int flags) {
    int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    // A quoted name is a name only: SQLite would otherwise read a column that is not there as a text.
    for (int option : {SQLITE_DBCONFIG_DQS_DML, SQLITE_DBCONFIG_DQS_DDL})
        if (rc == SQLITE_OK) rc = sqlite3_db_config(db, option, 0, nullptr);
    if (rc == SQLITE_OK) sqlite3_busy_timeout(db, kBusyTimeoutMs);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = quickCheck();
    if (db) sqlite3_busy_timeout(db, 0);
    return rc;
}

// The file as it stands, read only and ignoring every lock: "immutable" in a URI.
std::string immutableUri(const std::string& path) {
    std::string uri = "file:";
    for (char c : path) uri += c == '%' ? "%25" : c == '?' ? "%3f" : c == '#' ? "%23" : std::string(1, c);
    return uri + "?immutable=1";
}

}  // namespace

bool _isDamage(int code) {
    return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB;
}

Opened _openDB(const std::string& fileName) {
    _closeDB();
    std::string path = engine::Director::getInstance().getFileUtils().getWritablePath() + fileName;
    engine::Log::line("sqlite filePath:" + path);
    int rc = openChecked(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (rc == SQLITE_OK) {
        useWriteAheadLog();
        return Opened::ok;
    }
    engine::Log::print("sqlite open error from errorCode: ", rc);
    // At the open, a query that fails on its own (a garbled schema) is damage too.
    if (_isDamage(rc) || (rc & 0xff) == SQLITE_ERROR) return Opened::damaged;
    _closeDB();
    // What the parents set still applies when the file cannot be written: read it as it stands.
    if (openChecked(immutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI) == SQLITE_OK)
        return Opened::readOnly;
    _closeDB();
    return Opened::unusable;
}

void _inTransaction(const std::function<void()>& body) {
    if (!db) return body();
    // The whole transaction waits for other connections: its commit may have to.
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    struct NoWait {
        ~NoWait() { sqlite3_busy_timeout(db, 0); }
    } noWait;
    int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) throw Error("begin transaction error from errorCode: " + std::to_string(rc), rc);
    try {
        body();
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw Error("commit error from errorCode: " + std::to_string(rc), rc);
    }
}

void _runInMemory(const char* statements) {
    sqlite3* memory = nullptr;
    if (sqlite3_open(":memory:", &memory) == SQLITE_OK)
        sqlite3_exec(memory, statements, nullptr, nullptr, nullptr);
    sqlite3_close(memory);
}

void _closeDB() {
    sqlite3_close(db);
    db = nullptr;
}

bool _isOpen() {
    return db != nullptr;
}

void _create_table(const std::string& tableName) {
    if (!db) return;
    Statement s("CREATE TABLE IF NOT EXISTS " + identifier(tableName) + " (\"key\", \"content\")");
    s.step();
    if (s.code != SQLITE_OK)
        throw Error("create table " + tableName + " error from errorCode: " + std::to_string(s.code), s.code);
    engine::Log::line("sql create table ok");
}

namespace {
std::string selectAll(const std::string& tableName) {
    return "SELECT \"key\", \"content\" FROM " + identifier(tableName);
}
}  // namespace

int _queryError(const std::string& tableName) {
    return db ? Statement(selectAll(tableName)).code : SQLITE_OK;
}

std::vector<Row> _queryAll(const std::string& tableName) {
    std::vector<Row> rows;
    if (!db) return rows;
    Statement s(selectAll(tableName));
    while (s.step()) rows.push_back({s.text(0), s.text(1)});
    if (s.code != SQLITE_OK) engine::Log::print("sql query ", tableName, " error from errorCode: ", s.code);
    return rows;
}

void _update(const std::string& tableName, const std::string& key, const std::string& content) {
    if (!db) return;
    int code = runWithKeyAndContent(
        "UPDATE " + identifier(tableName) + " SET \"content\" = ?2 WHERE \"key\" = ?1", key, content);
    if (code != SQLITE_OK)
        throw Error("update table" + tableName + " key: " + key + " from errorCode: " + std::to_string(code),
                    code);
    engine::Log::line("sql update ok");
}

void _insert(const std::string& tableName, const std::string& key, const std::string& content) {
    if (!db) return;
    int code = runWithKeyAndContent(
        "INSERT INTO " + identifier(tableName) + " (\"key\", \"content\") VALUES (?1, ?2)", key, content);
    if (code != SQLITE_OK)
        throw Error("insert into " + tableName + " error from errorCode: " + std::to_string(code), code);
    engine::Log::line("sql insert into ok");
}

}  // namespace game::sql
