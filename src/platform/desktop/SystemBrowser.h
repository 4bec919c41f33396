#pragma once

#include <string>

namespace platform {

// Hands a web address to the desktop's browser through xdg-open, started directly with the address as
// its one argument (no shell). Checking the address is the caller's job.
class SystemBrowser {
  public:
    static void open(const std::string& url);
};

}  // namespace platform
