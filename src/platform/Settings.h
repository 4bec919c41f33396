#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// What a run of pupcare is told from outside. Flags beat PUPCARE_* environment variables, which beat
// these defaults.
struct Settings {
    int windowWidth = 1024;
    int windowHeight = 768;
    bool fullscreen = false;
    // "1", "2" or "3" (simplified Chinese, traditional Chinese, English); empty: from the system locale.
    std::string language;
    // "android" turns on the back key and hides the parents' button; empty: this desktop.
    std::string platform;
    // Where the database and other saved files live; empty: $XDG_DATA_HOME/pupcare.
    std::string dataDir;
    // Base URL of the promotion service; empty: offline.
    std::string promoUrl;
    // The maker's social-media page shown in the parents' area.
    std::string socialUrl;
    // The maker's contact lines for the about text.
    std::vector<std::string> contactLines;
    // The one folder of pictures, sounds, skeletons and sheets.
    std::string resDir;
    // Simulated advertising, for tests and demonstrations: banners and interstitials shown (true), or
    // none and every interstitial "not ready" at once (false, the default).
    bool ads = false;

    // Seeds the one random generator in place of the clock, so that a run draws the same numbers every
    // time (the gate's strokes among them).
    std::optional<std::uint32_t> seed;
    // Megabytes the decoded pictures may take together; a picture beyond them is a placeholder.
    int pictureMemoryMB = 256;
    // Seconds a minute of the parents' play-time limit lasts: shorter in tests and demonstrations.
    float playMinuteSeconds = 60;

    // Log lines on the terminal too, not only in the data folder's log file (headless runs always).
    bool verbose = false;

    bool headless = false;
    std::string scriptPath;
    std::string shotsDir;
    // A script replayed in a window on the real clock instead of headless.
    bool window = false;
    // "software" or "accelerated"; empty: by the rule of the SDL backend (a GPU draws, or software).
    std::string renderer;
    // Where a window run writes each frame's times as CSV; empty: nowhere.
    std::string frameStatsPath;
};

}  // namespace platform
