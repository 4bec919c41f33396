#include "engine/FrameStats.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {

std::unique_ptr<FrameStats> FrameStats::open(const std::string& path) {
    std::FILE* csv = std::fopen(path.c_str(), "w");
    if (!csv) {
        Log::print("cannot write the frame times to ", path);
        return nullptr;
    }
    std::fputs("frame,tick_ms,draw_ms,present_ms,total_ms\n", csv);
    std::unique_ptr<FrameStats> stats(new FrameStats(csv));
    Director::getInstance().setFrameObserver([s = stats.get()](const FrameTimes& t) { s->add(t); });
    return stats;
}

FrameStats::FrameStats(std::FILE* csv) : csv_(csv) {}

FrameStats::~FrameStats() {
    Director::getInstance().setFrameObserver(nullptr);
    std::fclose(csv_);
}

void FrameStats::add(const FrameTimes& t, Clock::time_point presentedAt) {
    const double tick = t.tick * 1e3, draw = t.draw * 1e3, present = t.present * 1e3;
    totalsMs_.push_back(tick + draw + present);
    const double gap = std::chrono::duration<double, std::milli>(presentedAt - lastPresent_).count();
    lastPresent_ = presentedAt;
    if (gap > longestGapMs_) longestGapMs_ = gap, longestGapFrame_ = totalsMs_.size();
    std::fprintf(csv_, "%zu,%.3f,%.3f,%.3f,%.3f\n", totalsMs_.size(), tick, draw, present, totalsMs_.back());
}

FrameStats::Summary FrameStats::summary() const {
    Summary s;
    s.frames = totalsMs_.size();
    s.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    if (s.frames == 0) return s;
    s.fps = s.seconds > 0 ? double(s.frames) / s.seconds : 0;
    std::vector<double> sorted = totalsMs_;
    std::sort(sorted.begin(), sorted.end());
    auto at = [&](double q) {
        return sorted[std::min(sorted.size() - 1, size_t(std::ceil(q * double(sorted.size()))) - 1)];
    };
    s.medianMs = at(0.5);
    s.p99Ms = at(0.99);
    auto worst = std::max_element(totalsMs_.begin(), totalsMs_.end());
    s.worstMs = *worst;
    s.worstFrame = size_t(worst - totalsMs_.begin()) + 1;
    for (double ms : totalsMs_) s.overBudget += ms > kBudgetMs, s.overLate += ms > kLateMs;
    s.firstOverBudget = totalsMs_.front() > kBudgetMs;
    s.longestGapMs = longestGapMs_;
    s.longestGapFrame = longestGapFrame_;
    return s;
}

std::string FrameStats::Summary::text() const {
    char line[500];
    std::snprintf(line, sizeof line,
                  "frames: %zu in %.1f s, %.1f fps; median %.2f ms, 99th percentile %.2f ms, worst %.2f ms "
                  "(frame %zu%s); over 16.7 ms: %zu, over 20 ms: %zu%s; longest between two presents %.2f ms "
                  "(up to frame %zu%s)",
                  frames, seconds, fps, medianMs, p99Ms, worstMs, worstFrame,
                  worstFrame == 1 ? ", the first" : "", overBudget, overLate,
                  firstOverBudget ? " (the first frame, which cannot be helped, among them)" : "",
                  longestGapMs, longestGapFrame, longestGapFrame == 1 ? ", from the start" : "");
    return line;
}

}  // namespace engine
