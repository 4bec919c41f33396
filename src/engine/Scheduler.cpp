#include "engine/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {
// Frame times are sums of floats: an interval counts as reached within this margin.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

Scheduler::Handle Scheduler::schedule(Callback callback, float interval, bool paused) {
    Handle h = next_++;
    entries_.push_back({h, std::move(callback), std::max(0.0, double(interval)), 0, paused, false});
    return h;
}

Scheduler::Handle Scheduler::scheduleOnce(std::function<void()> callback, float delay) {
    Handle h = next_++;
    entries_.push_back(
        {h, [cb = std::move(callback)](float) { cb(); }, std::max(0.0, double(delay)), 0, false, true});
    return h;
}

Scheduler::Entry* Scheduler::find(Handle handle) {
    for (auto& e : entries_)
        if (e.handle == handle && !e.dead) return &e;
    return nullptr;
}

const Scheduler::Entry* Scheduler::find(Handle handle) const {
    return const_cast<Scheduler*>(this)->find(handle);
}

void Scheduler::unschedule(Handle handle) {
    if (Entry* e = find(handle)) {
        e->dead = true;
        // The callback may be the one running now: release it only once the tick is over.
        if (!updating_) std::erase_if(entries_, [](const Entry& x) { return x.dead; });
    }
}

void Scheduler::pause(Handle handle) {
    if (Entry* e = find(handle)) e->paused = true;
}

void Scheduler::resume(Handle handle) {
    if (Entry* e = find(handle)) e->paused = false;
}

bool Scheduler::isScheduled(Handle handle) const {
    return find(handle) != nullptr;
}

void Scheduler::unscheduleAll() {
    for (auto& e : entries_) e.dead = true;
    if (!updating_) entries_.clear();
}

void Scheduler::update(float dt) {
    updating_ = true;
    const size_t count = entries_.size();  // entries added during this tick wait for the next
    for (size_t i = 0; i < count; ++i) {
        Entry* e = &entries_[i];
        if (e->dead || e->paused) continue;
        e->sinceLastCall += dt;
        if (e->sinceLastCall + kTimeEpsilon < e->interval) continue;
        float elapsed = float(e->sinceLastCall);
        // Keep the phase so that a 4 s timer fires every 4 s, not every 4 s plus a part of a frame.
        e->sinceLastCall = e->interval > 0 ? std::clamp(e->sinceLastCall - e->interval, 0.0, e->interval) : 0;
        if (e->once) e->dead = true;
        // The callback may schedule more, which can move the vector: copy it out first.
        Callback cb = e->callback;
        cb(elapsed);
    }
    updating_ = false;
    std::erase_if(entries_, [](const Entry& x) { return x.dead; });
}

}  // namespace engine
