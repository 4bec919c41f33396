#include "engine/sdl/PromptWakeups.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sched.h>
#include <stdint.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace engine {

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
namespace {
// The kernel's struct sched_attr (its header clashes with the C library's): a fair thread's `runtime`
// is the slice it asks for.
struct SchedAttr {
    uint32_t size, policy;
    uint64_t flags;
    int32_t nice;
    uint32_t priority;
    uint64_t runtime, deadline, period;
    uint32_t utilMin, utilMax;
};

// Other programs' threads run 3 ms slices by default (on a machine of 8 cores or more), and a running one
// keeps the core for up to the shortest slice among those waiting: measured with three busy loops on the
// game's two cores, a waking frame waited up to 3.4 ms with the default slice, 1.7 ms with 1 ms and
// 0.02 ms with 0.3 ms.
constexpr uint64_t kSliceNs = 300'000;
}  // namespace

void askForPromptWakeups() {
    SchedAttr attr{};
    if (syscall(SYS_sched_getattr, 0, &attr, sizeof attr, 0) != 0 || attr.policy != SCHED_OTHER) return;
    attr.size = sizeof attr;
    attr.flags = 0;
    attr.runtime = kSliceNs;
    syscall(SYS_sched_setattr, 0, &attr, 0);
}
#else
void askForPromptWakeups() {}
#endif

}  // namespace engine
