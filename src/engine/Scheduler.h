#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// Frame scheduler. Callbacks run once per tick (interval 0) or every `interval` seconds and receive
// the seconds elapsed since their previous call. Unscheduling is safe from inside any callback,
// the running one included; callbacks scheduled during a tick first run at the next tick.
class Scheduler {
  public:
    using Handle = uint64_t;
    using Callback = std::function<void(float elapsed)>;

    Handle schedule(Callback callback, float interval = 0, bool paused = false);
    // Runs once, `delay` seconds from now (0: at the next tick). Calls scheduled for the same tick run
    // in the order they were requested.
    Handle scheduleOnce(std::function<void()> callback, float delay = 0);
    void unschedule(Handle handle);
    void pause(Handle handle);
    void resume(Handle handle);
    bool isScheduled(Handle handle) const;
    void unscheduleAll();

    void update(float dt);

  private:
    struct Entry {
        Handle handle;
        Callback callback;
        double interval;
        double sinceLastCall = 0;
        bool paused;
        bool once;
        bool dead = false;
    };
    Entry* find(Handle handle);
    const Entry* find(Handle handle) const;

    std::vector<Entry> entries_;
    Handle next_ = 1;
    bool updating_ = false;
};

}  // namespace engine
