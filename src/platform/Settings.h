#pragma once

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
    // The folder of pictures, sounds, skeletons and sheets; empty: only the relative folders of the working
    // directory.
    std::string resDir;
    // Simulated advertising: banners and interstitials shown (true) or always "not ready".
    bool ads = true;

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
