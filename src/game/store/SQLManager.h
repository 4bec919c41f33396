#pragma once

#include <string>

#include "game/ui/BaseManager.h"

namespace game {

// The game's store: opens the database at the first getInstance, loads the remembered values into
// their owners once per launch and saves one value at a time. A failed save raises sql::Error; callers
// catch it, log it and go on without the value stored.
//
// A file another program holds locked past the busy timeout, or that cannot be opened, is left alone:
// the game runs without saving. A file SQLite finds damaged, at the open or at a save, is kept beside
// the database under a name with the time, and a fresh one carries over every row that could still be
// read; the log names the kept file and the values carried.
class SQLManager : public ManagerInstance<SQLManager> {
  public:
    void createAllTables();
    void createInitData() {}
    // Hands each known key's content to its owner; the last row of a key decides.
    void readAll(const std::string& tableName);
    // Updates the key's rows when there are any, else inserts one.
    void saveOne(const std::string& tableName, const std::string& key, const std::string& content);

    // saveOne into the user table, with a failure logged: the value then holds for this run only.
    static void saveUserData(const char* key, const std::string& content);

    // Closes the database; the next getInstance opens it again.
    static void reset();

  private:
    friend class ManagerInstance<SQLManager>;
    SQLManager() = default;
    void _init() override;
    void createTables();
    void store(const std::string& tableName, const std::string& key, const std::string& content);
    void replaceDamaged();
};

}  // namespace game
