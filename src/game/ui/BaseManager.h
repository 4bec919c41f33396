#pragma once

namespace game {

// The prototype of the game's manager singletons: a manager does its setting up in `_init`, which runs
// at the first getInstance only, not when the program starts (one underscore: C++ reserves "__").
class BaseManager {
  public:
    BaseManager(const BaseManager&) = delete;
    BaseManager& operator=(const BaseManager&) = delete;
    virtual ~BaseManager() = default;

  protected:
    BaseManager() = default;

    // What the first getInstance does; by default only a log line.
    virtual void _init();
    void initOnce();
    // The next getInstance runs `_init` again: a fresh manager for the next run.
    void forgetInit() { initialised_ = false; }

  private:
    bool initialised_ = false;
};

// Gives `Manager` its getInstance. Managers derive as `class X : public ManagerInstance<X>` and befriend
// it, keeping their constructor private.
template <class Manager>
class ManagerInstance : public BaseManager {
  public:
    static Manager& getInstance() {
        Manager& manager = object();
        manager.initOnce();
        return manager;
    }

  protected:
    // The one manager, without running its `_init`.
    static Manager& object() {
        static Manager manager;
        return manager;
    }
};

}  // namespace game
