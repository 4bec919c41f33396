/*
 * Keeps a list of owner, name and handle beside the engine's scheduler, which does the actual
 * timing. `schedule` adds to both, and the unschedule calls and `reset` take from both, so the two
 * stay in step as long as these timers are stopped through this class. Once-timers bypass the list
 * and run as actions of their owner.
 */
#include "game/ui/SchedulerManager.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Node.h"

namespace game {

SchedulerManager& SchedulerManager::instance() {
    static SchedulerManager manager;
    return manager;
}

engine::Scheduler& SchedulerManager::m_scheduler() const {
    return engine::Director::getInstance().getScheduler();
}

// The name is not checked for duplicates: scheduling the same owner and name twice gives two
// timers with separate handles.
SchedulerManager::Handle SchedulerManager::schedule(engine::Node* layer, const std::string& funcName,
                                                    engine::Scheduler::Callback callback, float interval,
                                                    bool paused) {
    Handle handle = m_scheduler().schedule(std::move(callback), interval, paused);
    m_schedulerList.push_back({layer, funcName, handle});
    return handle;
}

// The name is unused here, so `isHaveSchedulerInfo` does not find a once-timer and
// `unscheduleWithNode` does not stop it.
void SchedulerManager::scheduleOnce(engine::Node* layer, const std::string&, float delay,
                                    std::function<void()> callback) {
    if (!callback || !layer) return;
    layer->runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay), engine::CallFunc::create(std::move(callback))}));
}

void SchedulerManager::unscheduleWithNode(engine::Node* layer) {
    // Unregister first, erase after: a timer's callback may be the caller.
    for (const Entry& e : m_schedulerList)
        if (e.layer == layer) m_scheduler().unschedule(e.handle);
    std::erase_if(m_schedulerList, [&](const Entry& e) { return e.layer == layer; });
}

// A handle that is not in the list is ignored, so stopping a timer twice is harmless, and a timer
// scheduled directly on the engine cannot be stopped from here.
void SchedulerManager::unschedule(Handle handle) {
    auto it = std::find_if(m_schedulerList.begin(), m_schedulerList.end(),
                           [&](const Entry& e) { return e.handle == handle; });
    if (it == m_schedulerList.end()) return;
    m_scheduler().unschedule(handle);
    m_schedulerList.erase(it);
}

bool SchedulerManager::isHaveSchedulerInfo(engine::Node* layer, const std::string& funcName) const {
    return std::any_of(m_schedulerList.begin(), m_schedulerList.end(),
                       [&](const Entry& e) { return e.layer == layer && e.funcName == funcName; });
}

void SchedulerManager::reset() {
    for (const Entry& e : m_schedulerList) m_scheduler().unschedule(e.handle);
    m_schedulerList.clear();
}

}  // namespace game
