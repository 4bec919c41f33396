#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Scheduler.h"

namespace engine {
class Node;
}

namespace game {

// Repeating timers keyed by the node that owns them, so that a screen leaving the scene stops all of
// its timers with one call. The timers run on the engine's global scheduler, not on the node: they go
// on firing while the node is hidden and stop only when unregistered.
class SchedulerManager {
  public:
    using Handle = engine::Scheduler::Handle;

    struct Entry {
        engine::Node* layer;  // a key only; owners unregister before they go
        std::string funcName;
        Handle handle;
    };

    static SchedulerManager& instance();

    // interval 0: every frame. The callback receives the elapsed seconds.
    Handle schedule(engine::Node* layer, const std::string& funcName, engine::Scheduler::Callback callback,
                    float interval, bool paused = false);
    // A once-timer is an action of the owner: it runs only while the owner is in the scene and is not
    // registered. Without a callback nothing happens.
    void scheduleOnce(engine::Node* layer, const std::string& funcName, float delay,
                      std::function<void()> callback);
    void unscheduleWithNode(engine::Node* layer);
    void unschedule(Handle handle);
    // The screen stack asks for these; registered timers deliberately keep running.
    void pauseSchedulerWithNode(engine::Node*) {}
    void resumeSchedulerWithNode(engine::Node*) {}
    bool isHaveSchedulerInfo(engine::Node* layer, const std::string& funcName) const;

    const std::vector<Entry>& getSchedulerList() const { return m_schedulerList; }
    // Forgets every entry and its timer: a fresh registry for the next run.
    void reset();

  private:
    SchedulerManager() = default;
    engine::Scheduler& m_scheduler() const;

    std::vector<Entry> m_schedulerList;
};

}  // namespace game
