#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/PlatformUtil.h"

namespace platform {

// A native layer for tests: records every call in order and answers from a table the test fills in;
// a name without an entry answers "".
class ScriptedPlatform : public PlatformUtil {
  public:
    struct Call {
        std::string name;
        std::string arg;
        bool operator==(const Call&) const = default;
    };

    std::string callPlatformFunction(const std::string& name, const std::string& arg) override;

    void setAnswer(const std::string& name, std::string answer) { answers_[name] = std::move(answer); }
    const std::vector<Call>& calls() const { return calls_; }
    // The calls of that name, in order.
    std::vector<Call> callsNamed(const std::string& name) const;
    bool wasCalled(const std::string& name) const { return !callsNamed(name).empty(); }
    void clearCalls() { calls_.clear(); }

  private:
    std::map<std::string, std::string> answers_;
    std::vector<Call> calls_;
};

}  // namespace platform
