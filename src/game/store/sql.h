#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// A thin layer over the one SQLite connection of the process, for tables of (key, content) text rows.
// Keys and contents always travel as bound parameters; a table name is quoted as an identifier.
// The names start with one underscore, not the customary two: C++ reserves names with a double one.
namespace game::sql {

struct Row {
    std::string key;
    std::string content;
};

// A statement that failed; the text names the statement and its SQLite result code, `code` holds it.
class Error : public std::runtime_error {
  public:
    Error(const std::string& what, int resultCode) : std::runtime_error(what), code(resultCode) {}
    int code;
};

enum class Opened {
    ok,
    // SQLite says the file is not a database or is corrupt, or its schema or first query fails, at the
    // open or in its quick check. The connection stays open so that what can still be read may be
    // saved; the file may be replaced.
    damaged,
    // It cannot be opened for writing (a read-only folder, a full disk, a lock still held when the busy
    // timeout ends), but the file as it stands reads: the connection reads it and every save fails.
    readOnly,
    // Neither: the file is left alone and no connection is kept.
    unusable,
};

// How long an open waits for another connection's lock before it gives up.
inline constexpr int kBusyTimeoutMs = 1500;

// Opens (creating if absent) the database of that name in the writable folder, replacing any earlier
// connection, and checks it (`PRAGMA quick_check`). Statements later fail at once on a lock rather
// than hold the engine thread.
Opened _openDB(const std::string& fileName);
// Whether a result code says the file is damaged: SQLITE_CORRUPT or SQLITE_NOTADB.
bool _isDamage(int code);
// Runs `statements` over a database in memory, no file touched: where code is compiled at its first
// call (a browser), SQLite's compiling then comes apart from the first statements on the file.
void _runInMemory(const char* statements);
// Drops the connection: the next run opens afresh.
void _closeDB();
bool _isOpen();

// Runs `body` in one write transaction, waiting up to the busy timeout for another connection's: what
// it reads stays what it writes over, whatever other programs do. Raises Error when the transaction
// cannot be had or committed (rolled back), or what `body` raises; without a connection it runs `body`.
void _inTransaction(const std::function<void()>& body);

// Without a connection these do nothing (the game then runs without persistence); a failing statement
// raises Error.
void _create_table(const std::string& tableName);
// SQLite's result code for the game's query of the table (SQLITE_OK when it can be asked): a schema
// whose text was changed may still read but name other columns.
int _queryError(const std::string& tableName);
std::vector<Row> _queryAll(const std::string& tableName);
void _update(const std::string& tableName, const std::string& key, const std::string& content);
void _insert(const std::string& tableName, const std::string& key, const std::string& content);

}  // namespace game::sql
