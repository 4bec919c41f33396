// Writes every picture, sprite sheet, skeleton, armature and particle file the game names, and the
// program's icons, into one folder, from the tables in AssetTable.cpp, SkeletonTable.cpp,
// EffectTable.cpp and IconTable.cpp (the sounds are sound-gen's, in sound/).
//   asset-gen --out DIR [--latin-font FILE] [--cjk-font FILE]
// Exits non-zero, writing nothing, when a row is malformed; non-zero when a file cannot be written.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <chrono>
#include <iostream>
#include <stdexcept>
#include <string>

#include "AssetTable.h"
#include "EffectWriter.h"
#include "Generator.h"
#include "IconWriter.h"
#include "Lettering.h"
#include "SkeletonWriter.h"

namespace {

// `out` has no default, and empty means it was not given.
struct Options {
    std::string out;
    std::string latinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::string cjkFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
};

// Arguments come in pairs of flag and value. An unknown flag, a flag with no value after it, or a
// missing or empty --out returns false; when a flag is repeated, the last value wins.
bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) return false;
        const std::string value = argv[++i];
        if (flag == "--out") {
            o.out = value;
        } else if (flag == "--latin-font") {
            o.latinFont = value;
        } else if (flag == "--cjk-font") {
            o.cjkFont = value;
        } else {
            return false;
        }
    }
    return !o.out.empty();
}

// Works in three stages: set up the writers and tables, check everything, then write. Returns 0 on
// success and 1 on a reported problem; exceptions pass through to main.
int run(const Options& o) {
    const auto start = std::chrono::steady_clock::now();
    // Declared before the writers because SkeletonWriter keeps a reference to it, so it has to
    // outlive them. It is destroyed when this function returns, before main shuts SDL_ttf down.
    const assetgen::Lettering lettering(o.latinFont, o.cjkFont);
    const assetgen::Generator generator(lettering, o.out);
    const assetgen::SkeletonWriter skeletonWriter(lettering, o.out);
    const auto& rows = assetgen::assetTable();
    const auto& sheets = assetgen::sheetTable();
    const assetgen::EffectWriter effectWriter(lettering, o.out);
    const auto& skeletons = assetgen::skeletonTable();
    const auto& particles = assetgen::particleTable();
    const auto& armatures = assetgen::armatureTable();
    const auto& icons = assetgen::iconTable();
    const assetgen::IconWriter iconWriter(o.out);
    // Paths of the files the skeleton, effect and icon writers make; the generator gets them in
    // both its check and its write, beside its own rows.
    auto others = assetgen::SkeletonWriter::paths(skeletons);
    for (auto& p : assetgen::EffectWriter::paths(particles, armatures)) others.push_back(std::move(p));
    for (auto& p : assetgen::IconWriter::paths(icons)) others.push_back(std::move(p));
    // Problems from all the tables are gathered before any is printed, so one run shows the whole
    // list, and no writer has started by then.
    auto problems = generator.check(rows, sheets, others);
    for (auto& p : skeletonWriter.check(skeletons)) problems.push_back(std::move(p));
    for (auto& p : effectWriter.check(particles, armatures)) problems.push_back(std::move(p));
    for (auto& p : assetgen::IconWriter::check(icons)) problems.push_back(std::move(p));
    if (!problems.empty()) {
        for (const auto& p : problems) std::cerr << "asset-gen: " << p << "\n";
        return 1;
    }
    // Each writer runs only if those before it succeeded, so `failure` holds the first error.
    // Files already written by then are not removed here.
    auto failure = skeletonWriter.write(skeletons);
    if (failure.empty()) failure = effectWriter.write(particles, armatures);
    if (failure.empty()) failure = iconWriter.write(icons);
    if (failure.empty()) failure = generator.write(rows, sheets, others);
    if (!failure.empty()) {
        std::cerr << "asset-gen: " << failure << "\n";
        return 1;
    }
    // The steady clock cannot jump when the system time is changed, so the figure is a true
    // duration.
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
            .count();
    // Counts the pictures after expansion, not the table's rows.
    std::cout << "asset-gen: " << assetgen::Generator::expand(rows).size() << " pictures and "
              << sheets.size() << " sprite sheets, " << skeletons.size() << " skeletons, " << particles.size()
              << " particle emitters, " << armatures.size() << " armature and " << icons.size()
              << " icons in " << o.out << " (" << ms << " ms)\n";
    return 0;
}

}  // namespace

// Exit codes: 0 when done, 1 when something failed, 2 when the command line was wrong.
int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::cerr << "usage: asset-gen --out DIR [--latin-font FILE] [--cjk-font FILE]\n";
        return 2;
    }
    // IMG_Init returns a mask of the formats it has ready, so the PNG bit is tested rather than
    // comparing with zero.
    if (TTF_Init() != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        std::cerr << "asset-gen: cannot start SDL_ttf / SDL_image: " << SDL_GetError() << "\n";
        return 1;
    }
    // Starts as failure, so an exception out of run leaves it at 1.
    int code = 1;
    try {
        code = run(options);
    } catch (const std::exception& e) {
        std::cerr << "asset-gen: " << e.what() << "\n";
    }
    // Reached after a caught exception too, since the handler only prints the message.
    IMG_Quit();
    TTF_Quit();
    return code;
}
