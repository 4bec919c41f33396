// Writes every sound the game plays into one folder, from the table in SoundTable.cpp.
#include <chrono>
#include <fstream>
#include <iostream>
#include <string>

#include "SoundWriter.h"

namespace {

struct Options {
    std::string out;
    std::string soundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
    bool verbose = false;
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--verbose") {
            o.verbose = true;
        } else if (i + 1 < argc && flag == "--out") {
            o.out = argv[++i];
        } else if (i + 1 < argc && flag == "--sound-font") {
            o.soundFont = argv[++i];
        } else {
            return false;
        }
    }
    return !o.out.empty();
}

int run(const Options& o) {
    const auto start = std::chrono::steady_clock::now();
    const auto& rows = assetgen::soundTable();
    if (const auto problems = assetgen::SoundWriter::check(rows); !problems.empty()) {
        for (const auto& p : problems) std::cerr << "sound-gen: " << p << "\n";
        return 1;
    }
    std::vector<std::string> report;
    if (auto failure = assetgen::SoundWriter(o.out, o.soundFont).write(rows, report); !failure.empty()) {
        std::cerr << "sound-gen: " << failure << "\n";
        return 1;
    }
    // The list is written last: the build takes it for the whole set.
    std::ofstream list(o.out + "/sound-gen.list", std::ios::trunc);
    for (const auto& p : assetgen::SoundWriter::paths(rows)) list << p << "\n";
    if (!list.flush()) {
        std::cerr << "sound-gen: cannot write " << o.out << "/sound-gen.list\n";
        return 1;
    }
    if (o.verbose)
        for (const auto& line : report) std::cout << line << "\n";
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
            .count();
    std::cout << "sound-gen: " << rows.size() << " sounds in " << o.out << " (" << ms << " ms)\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::cerr << "usage: sound-gen --out DIR [--sound-font FILE] [--verbose]\n";
        return 2;
    }
    try {
        return run(options);
    } catch (const std::exception& e) {
        std::cerr << "sound-gen: " << e.what() << "\n";
        return 1;
    }
}
