#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

// The one logger. Every line goes to stderr (unless muted) and to the installed sink, which the
// headless harness and scripted runs use to check what was logged.
class Log {
  public:
    using Sink = std::function<void(std::string_view)>;

    static void line(std::string_view text);
    // Installs `sink` and returns the one it replaces, for a sink that passes lines on and puts it back.
    static Sink setSink(Sink sink);
    static void setEcho(bool toStderr);

    template <class... Args>
    static void print(const Args&... args) {
        std::ostringstream out;
        (out << ... << args);
        line(out.str());
    }
};

}  // namespace engine
