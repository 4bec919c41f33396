#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The console report, keeping each benchmark's median, min and max time per iteration over its
// repetitions (in milliseconds), and the same of its counters, so that a program can print a summary
// after the runs.
class RunTimes : public benchmark::ConsoleReporter {
  public:
    struct Spread {
        double median = 0, min = 0, max = 0;
        void set(const std::string& aggregate, double value) {
            if (aggregate == "median") median = value;
            if (aggregate == "min") min = value;
            if (aggregate == "max") max = value;
        }
    };

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate) continue;
            const double t =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
            const std::string name = nameOf(run);
            ms[name].set(run.aggregate_name, t);
            for (const auto& [counter, value] : run.counters)
                counters[name][counter].set(run.aggregate_name, value.value);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // Null for a benchmark that did not run (filtered out, or skipped with an error).
    const Spread* find(const std::string& name) const {
        auto it = ms.find(name);
        return it == ms.end() ? nullptr : &it->second;
    }
    // Null as find's, or for a counter the benchmark did not set.
    const Spread* findCounter(const std::string& name, const std::string& counter) const {
        auto it = counters.find(name);
        if (it == counters.end()) return nullptr;
        auto c = it->second.find(counter);
        return c == it->second.end() ? nullptr : &c->second;
    }

    // The benchmark's name without what Google Benchmark adds: "/min_time:S", "/repeats:N" and the like.
    static std::string nameOf(const Run& run) {
        std::string name = run.run_name.str();
        for (const char* suffix : {"/min_time:", "/iterations:", "/repeats:", "/manual_time"})
            if (auto at = name.find(suffix); at != std::string::npos) name.erase(at);
        return name;
    }

    std::map<std::string, Spread> ms;
    std::map<std::string, std::map<std::string, Spread>> counters;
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

// A goal the program states, and whether the medians meet it (none: nothing it needs ran, as with a
// filter or a benchmark that skipped with an error): a line of the summary, never a failure.
inline void printGoal(const std::string& goal, std::optional<bool> holds) {
    std::printf("goal: %s: %s\n", goal.c_str(), !holds ? "not measured" : *holds ? "holds" : "DOES NOT HOLD");
}

// A program's one measure: "what: median (min to max)" in `unit`, then `goal` and whether the median is
// under `goalMs`.
inline void printUnderGoal(const RunTimes& times, const std::string& name, const std::string& what,
                           const char* unit, double goalMs, const std::string& goal) {
    const auto* s = times.find(name);
    if (s) std::printf("%s: %s\n", what.c_str(), spreadText(*s, unit).c_str());
    printGoal(goal, s ? std::optional(s->median < goalMs) : std::nullopt);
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
