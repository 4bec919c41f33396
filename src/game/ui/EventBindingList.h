#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace game {

// The ordered bindings of an event bus. A handler may remove bindings, its own included, while a send
// walks the list: a binding removed before its turn is skipped, one added during the send waits for
// the next.
template <class Binding>
class EventBindingList {
  public:
    void add(Binding binding) { entries_.push_back({nextId_++, std::move(binding)}); }

    template <class Pred>
    void removeFirst(Pred match) {
        auto it =
            std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return match(e.binding); });
        if (it != entries_.end()) entries_.erase(it);
    }

    template <class Pred>
    void removeAll(Pred match) {
        std::erase_if(entries_, [&](const Entry& e) { return match(e.binding); });
    }

    // Offers every binding that matches when the send starts to `deliver`, in binding order, until
    // `deliver` returns false. `deliver` gets a copy, so the handler outlives its own removal.
    template <class Pred, class Deliver>
    void send(Pred match, Deliver deliver) const {
        std::vector<uint64_t> due;
        for (const Entry& e : entries_)
            if (match(e.binding)) due.push_back(e.id);
        for (uint64_t id : due) {
            auto it =
                std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
            if (it == entries_.end()) continue;
            Binding binding = it->binding;
            if (!deliver(binding)) return;
        }
    }

    size_t size() const { return entries_.size(); }
    void clear() { entries_.clear(); }

  private:
    struct Entry {
        uint64_t id;
        Binding binding;
    };
    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
};

}  // namespace game
