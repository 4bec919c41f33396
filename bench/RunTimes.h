#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

// The console report, keeping each benchmark's median, min and max time per iteration over its
// repetitions (in milliseconds), so that a program can print a summary after the runs.
class RunTimes : public benchmark::ConsoleReporter {
  public:
    struct Spread {
        double median = 0, min = 0, max = 0;
    };

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate) continue;
            const double t =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
            Spread& s = ms[nameOf(run)];
            if (run.aggregate_name == "median") s.median = t;
            if (run.aggregate_name == "min") s.min = t;
            if (run.aggregate_name == "max") s.max = t;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // Null for a benchmark that did not run (filtered out, or skipped with an error).
    const Spread* find(const std::string& name) const {
        auto it = ms.find(name);
        return it == ms.end() ? nullptr : &it->second;
    }

    // The benchmark's name without what Google Benchmark adds: "/min_time:S", "/repeats:N" and the like.
    static std::string nameOf(const Run& run) {
        std::string name = run.run_name.str();
        for (const char* suffix : {"/min_time:", "/iterations:", "/repeats:", "/manual_time"})
            if (auto at = name.find(suffix); at != std::string::npos) name.erase(at);
        return name;
    }

    std::map<std::string, Spread> ms;
};

// `->Apply(repeated<N>)`: N repetitions, of which the console shows and RunTimes keeps the median, min
// and max.
template <int N = 5>
void repeated(benchmark::internal::Benchmark* b) {
    auto min = [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); };
    auto max = [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); };
    b->Repetitions(N)
        ->DisplayAggregatesOnly(true)
        ->ComputeStatistics("min", min)
        ->ComputeStatistics("max", max);
}

// "median (min to max)" of a spread, in `unit` ("ms", or "us" for times a thousand times smaller).
inline std::string spreadText(const RunTimes::Spread& s, const char* unit = "ms") {
    const double scale = std::string(unit) == "us" ? 1e3 : 1;
    char text[96];
    std::snprintf(text, sizeof text, "%8.3f %s (%.3f to %.3f)", s.median * scale, unit, s.min * scale,
                  s.max * scale);
    return text;
}

// A goal the program states, and whether the medians meet it: a line of the summary, never a failure.
inline void printGoal(const std::string& goal, bool holds) {
    std::printf("goal: %s: %s\n", goal.c_str(), holds ? "holds" : "DOES NOT HOLD");
}

// A program's one measure: "what: median (min to max)" in `unit`, then `goal` and whether the median is
// under `goalMs`. Nothing for a benchmark that did not run.
inline void printUnderGoal(const RunTimes& times, const std::string& name, const std::string& what,
                           const char* unit, double goalMs, const std::string& goal) {
    if (const auto* s = times.find(name)) {
        std::printf("%s: %s\n", what.c_str(), spreadText(*s, unit).c_str());
        printGoal(goal, s->median < goalMs);
    }
}

// The benchmarks' main: runs them all with RunTimes, then `summary` prints what they show.
template <class Summary>
int runBenchmarks(int argc, char** argv, Summary summary) {
    benchmark::Initialize(&argc, argv);
    RunTimes times;
    benchmark::RunSpecifiedBenchmarks(&times);
    std::printf("\n");
    summary(times);
    benchmark::Shutdown();
    return 0;
}
