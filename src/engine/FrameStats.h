#pragma once

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/Director.h"

namespace engine {

// A frame monitor: while it lives, each of the Director's frames is written to a CSV file as it ends
// (frame, tick_ms, draw_ms, present_ms, total_ms) and kept for the summary: frames per second, the
// median, 99th percentile and worst frame, and how many took over 16.7 ms (one frame at 60 fps) and
// over 20 ms. The very first frame, which draws every text and first-drawn picture of the launch, is
// named when it is the worst or among those over budget. The longest time between two presents (the
// first counted from the monitor's start) shows what holds the engine thread outside its frames, where
// no frame time sees it: work done before the first frame, say.
class FrameStats {
  public:
    static constexpr double kBudgetMs = 1000.0 / 60, kLateMs = 20;

    struct Summary {
        size_t frames = 0;
        double seconds = 0, fps = 0, medianMs = 0, p99Ms = 0, worstMs = 0;
        size_t worstFrame = 0;  // from 1
        size_t overBudget = 0, overLate = 0;
        bool firstOverBudget = false;
        double longestGapMs = 0;
        size_t longestGapFrame = 0;  // the frame whose present ended it, from 1
        std::string text() const;
    };

    // Null with a log line when `path` cannot be written.
    static std::unique_ptr<FrameStats> open(const std::string& path);
    ~FrameStats();
    FrameStats(const FrameStats&) = delete;
    FrameStats& operator=(const FrameStats&) = delete;

    using Clock = std::chrono::steady_clock;
    // A frame presented at `presentedAt`.
    void add(const FrameTimes& times, Clock::time_point presentedAt = Clock::now());
    Summary summary() const;

  private:
    explicit FrameStats(std::FILE* csv);

    std::FILE* csv_;
    std::vector<double> totalsMs_;
    Clock::time_point start_ = Clock::now(), lastPresent_ = start_;
    double longestGapMs_ = 0;
    size_t longestGapFrame_ = 0;
};

}  // namespace engine
