#include "platform/desktop/SystemBrowser.h"

#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Log.h"

namespace platform {

void SystemBrowser::open(const std::string& url) {
    // Prepared before fork: the child may only make async-signal-safe calls.
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    pid_t child = fork();
    if (child < 0) {
        engine::Log::line("SystemBrowser: fork failed");
        return;
    }
    if (child == 0) {
        // The grandchild runs the opener and is adopted by init, so nobody has to wait for it.
        if (fork() == 0) {
            execvp(argv[0], const_cast<char* const*>(argv));
            _exit(127);
        }
        _exit(0);
    }
    waitpid(child, nullptr, 0);
}

}  // namespace platform
