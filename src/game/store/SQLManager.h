#pragma once

#include <functional>
#include <string>

#include "game/ui/BaseManager.h"

namespace game {

// The game's store: opens the database at the first getInstance, loads the remembered values into
// their owners once per launch and saves one value at a time. A failed save raises sql::Error; callers
// catch it, log it and go on without the value stored.
//
// A file that cannot be opened for writing (another program's lock past the busy timeout, a read-only
// folder, a full disk) is left alone and read as it stands: the game runs without saving. The parents'
// choices fail closed: a copy of them beside the database, written at each of their saves, applies too
// whenever the database cannot be written, and of two play-time limits the stricter holds. A file
// SQLite finds damaged, at the open or at a save, is kept beside the database under a name with the
// time, and a fresh one carries over the rows that could still be read and are the game's own (a key
// it keeps, a value it could have saved); the log names the kept file and the values carried. A
// write-ahead log or its index that is no file to use is set aside the same way; a damaged log, whose
// later saves SQLite drops, is logged and a copy kept.
class SQLManager : public ManagerInstance<SQLManager> {
  public:
    void createAllTables();
    void createInitData() {}
    // Hands each known key's content to its owner; the last row of a key decides.
    void readAll(const std::string& tableName);
    // Updates the key's rows when there are any, else inserts one.
    void saveOne(const std::string& tableName, const std::string& key, const std::string& content);
    // Adds one to the stored launch count in one transaction (to `current`, the count read at the
    // launch, without a database), so that launches at once each count: the new count. Raises
    // sql::Error when it cannot be saved.
    int countLaunch(int current);
    // Where the copy of the parents' choices lives.
    static std::string parentsCopyPath();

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
    // Runs `write`; on damage, repairs the file and runs it once more.
    void withRepair(const std::function<void()>& write);
    void replaceDamaged();
    // Before the open: a companion file that cannot be used is set aside, a damaged log and a file too
    // short to hold anything are logged.
    void checkFiles();
    void readParentsCopy();
    static void writeParentsCopy();

    bool writable_ = true;
};

}  // namespace game
