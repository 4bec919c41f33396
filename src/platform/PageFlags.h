#pragma once

#include <string>
#include <vector>

namespace platform {

// What a browser page may be told, and by whom. Its address is a link anyone can share: it sets only
// what a child's page needs (the language, a seed, the play-time minute a test shortens). Whom the
// parents write to, their social page, the promotion service, simulated ads and the platform come from
// the build's defaults or the installed configuration beside the page (config.json), never from a link.
class PageFlags {
  public:
    // The flags of the address ("--name=value" or "--name") that it may give; each other one is
    // dropped with a log line.
    static std::vector<std::string> fromAddress(const std::vector<std::string>& flags);
    // The installed configuration as flags: a JSON object of names ("promo-url", "social-url",
    // "contact", "ads", "platform") to texts, or to lists of texts for the contact lines; anything
    // else in it, or text that is no such object, is dropped with a log line.
    static std::vector<std::string> fromConfig(const std::string& json);
};

}  // namespace platform
