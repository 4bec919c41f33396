#pragma once

#include <functional>

#include "engine/actions/Action.h"

namespace engine {

// Calls a function once, at its first step. The function may remove the node that runs it or stop
// this very action: whoever steps it keeps both alive until it returns.
class CallFunc : public ActionInstant {
  public:
    static Ptr<CallFunc> create(std::function<void()> func) { return make<CallFunc>(std::move(func)); }
    explicit CallFunc(std::function<void()> func) : func_(std::move(func)) {}

    void update(float) override {
        if (func_) func_();
    }
    Ptr<Action> clone() const override { return create(func_); }

  private:
    std::function<void()> func_;
};

}  // namespace engine
