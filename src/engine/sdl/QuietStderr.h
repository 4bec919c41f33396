#pragma once

namespace engine {

// Sends stderr to /dev/null for its lifetime. While SDL probes the drivers of a machine without a
// sound card or a display session, ALSA and Wayland print pages of their own errors there; the caller
// says what matters in one line afterwards.
class QuietStderr {
  public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_ = -1;
};

}  // namespace engine
