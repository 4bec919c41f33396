#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace game {

// Base addresses of the promotion service's endpoints, each ending in "?": callers append their
// query directly.
struct ConnectUtil {
    std::string HOST_URL_GET_PROMOTIN;
    std::string HOST_URL_RATE;
    std::string HOST_URL_GET_PROMOTE_PAGE;

    // The endpoints on the host at `baseUrl` ("http://host:port"); all "" when the base is, which
    // keeps the game offline.
    static ConnectUtil forHost(std::string baseUrl);
};

// The run-time record every part of the game reads: device facts, language, promotion state and the
// service endpoints.
struct GlobalValues {
    std::string channel;
    std::string version;
    std::string platform;
    std::string deviceid;
    std::string gameid;
    std::string phoneModel;
    std::string apkSign;
    // "1", "2" or "3": simplified Chinese, traditional Chinese, English. Kept as text.
    std::string language = "1";
    std::string rateURL;
    bool isInPromote = false;
    nlohmann::json promoteMsg = nlohmann::json::object();
    std::optional<std::string> GFW;
    ConnectUtil connectUtil;
    // The maker's social-media page, opened from the parents' area.
    std::string socialUrl;
    // The maker's contact lines, for the text table of whichever language is chosen.
    std::vector<std::string> contactLines;
    // A setting named the language: it beats the one chosen in the parents' area.
    bool languageFromSetting = false;
};

extern GlobalValues GlobalV;

// False until the first return to the foreground; while false, a return shows no interstitial. The
// parents' area clears it before it sends the player out of the app.
extern bool isShowAds;

}  // namespace game
