/*
 * Sends each line to stderr and an optional sink, both held in function statics that are ready on
 * first use.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <utility>

namespace engine {

namespace {
Log::Sink& sink() {
    static Log::Sink s;
    return s;
}
bool& echo() {
    static bool e = true;
    return e;
}
}  // namespace

void Log::line(std::string_view text) {
    // A string_view need not end in a zero, so the length is passed.
    if (echo()) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    if (sink()) sink()(text);
}

Log::Sink Log::setSink(Sink s) {
    return std::exchange(sink(), std::move(s));
}
void Log::setEcho(bool toStderr) {
    echo() = toStderr;
}

}  // namespace engine
