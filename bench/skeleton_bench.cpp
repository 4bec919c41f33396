// Building a dog-sized skeleton (30 bones, 60 slots, 40 animations), as the pet does on every change
// of state: from the shared cache (the goal is under 50 microseconds) and from its file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "RunTimes.h"
#include "engine/Director.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonDataCache.h"
#include "support/EngineHarness.h"

namespace {

struct DogFiles {
    std::string json, atlas;
};

DogFiles writeDog() {
    auto dir = std::filesystem::temp_directory_path() / "pupcare-skeleton-bench";
    std::filesystem::create_directories(dir);
    std::ofstream atlas(dir / "dog.atlas");
    atlas << "page dog.png\n";
    nlohmann::json bones = nlohmann::json::array(), slots = nlohmann::json::array();
    nlohmann::json skin = nlohmann::json::object(), animations = nlohmann::json::object();
    for (int b = 0; b < 30; ++b) {
        nlohmann::json bone = {{"name", "bone" + std::to_string(b)}, {"x", 5}, {"y", 10}, {"rotation", b}};
        if (b > 0) bone["parent"] = "bone" + std::to_string((b - 1) / 2);
        bones.push_back(bone);
    }
    for (int s = 0; s < 60; ++s) {
        std::string name = "slot" + std::to_string(s);
        atlas << name << " " << (s % 8) * 32 << " " << (s / 8) * 32 << " 30 30\n";
        slots.push_back({{"name", name}, {"bone", "bone" + std::to_string(s % 30)}, {"attachment", name}});
        skin[name] = {{name, {{"x", 2}, {"y", 3}}}};
    }
    for (int a = 0; a < 40; ++a) {
        nlohmann::json animation = {{"duration", 1}};
        for (int b = 0; b < 30; b += 3)
            animation["bones"]["bone" + std::to_string(b)]["rotate"] = {{{"time", 0}, {"angle", 0}},
                                                                        {{"time", 1}, {"angle", 30}}};
        animation["slots"]["slot" + std::to_string(a)]["attachment"] = {{{"time", 0.5}, {"name", nullptr}}};
        animations["anim" + std::to_string(a)] = animation;
    }
    std::ofstream(dir / "dog.json") << nlohmann::json{
        {"bones", bones}, {"slots", slots}, {"skins", {{"default", skin}}}, {"animations", animations}};
    return {(dir / "dog.json").string(), (dir / "dog.atlas").string()};
}

void BuildFromCache(benchmark::State& state) {
    test::EngineHarness h;
    DogFiles files = writeDog();
    engine::SkeletonAnimation::createWithJsonFile(files.json, files.atlas);
    for (auto _ : state) {
        auto dog = engine::SkeletonAnimation::createWithJsonFile(files.json, files.atlas);
        dog->setAnimation("anim7", true);
        benchmark::DoNotOptimize(dog.get());
    }
}
BENCHMARK(BuildFromCache)->Unit(benchmark::kMicrosecond)->Apply(repeated<>);

void BuildFromFile(benchmark::State& state) {
    test::EngineHarness h;
    DogFiles files = writeDog();
    for (auto _ : state) {
        h.director().getSkeletonDataCache().clear();
        auto dog = engine::SkeletonAnimation::createWithJsonFile(files.json, files.atlas);
        dog->setAnimation("anim7", true);
        benchmark::DoNotOptimize(dog.get());
    }
}
BENCHMARK(BuildFromFile)->Unit(benchmark::kMicrosecond)->Apply(repeated<>);

constexpr double kGoalMs = 0.05;

void summary(const RunTimes& times) {
    for (const char* name : {"BuildFromCache", "BuildFromFile"})
        if (auto* s = times.find(name)) std::printf("%-16s %s\n", name, spreadText(*s, "us").c_str());
    if (auto* cached = times.find("BuildFromCache"))
        printGoal("a dog built from the shared cache under 50 us", cached->median < kGoalMs);
}

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv, summary);
}
