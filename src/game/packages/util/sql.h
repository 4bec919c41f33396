#pragma once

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

// A statement that failed; the text names the statement and its SQLite result code.
class Error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Opens (creating if absent) the database of that name in the writable folder, replacing any earlier
// connection. 0 when the file is usable as a database, -1 when not (no connection is kept then).
int _openDB(const std::string& fileName);
// Drops the connection: the next run opens afresh.
void _closeDB();
bool _isOpen();

// Without a connection these do nothing (the game then runs without persistence); a failing statement
// raises Error.
void _create_table(const std::string& tableName);
std::vector<Row> _queryAll(const std::string& tableName);
void _update(const std::string& tableName, const std::string& key, const std::string& content);
void _insert(const std::string& tableName, const std::string& key, const std::string& content);

}  // namespace game::sql
