#include "platform/ScriptedPlatform.h"

namespace platform {

std::string ScriptedPlatform::callPlatformFunction(const std::string& name, const std::string& arg) {
    calls_.push_back({name, arg});
    auto it = answers_.find(name);
    return it == answers_.end() ? std::string() : it->second;
}

std::vector<ScriptedPlatform::Call> ScriptedPlatform::callsNamed(const std::string& name) const {
    std::vector<Call> out;
    for (const Call& c : calls_)
        if (c.name == name) out.push_back(c);
    return out;
}

}  // namespace platform
