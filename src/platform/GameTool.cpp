#include "platform/GameTool.h"

#include <cstdint>
#include <utility>

#include "engine/Backend.h"
#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/render/PngHeader.h"
#include "engine/render/TextureCache.h"
#include "platform/HttpClient.h"

namespace platform {

namespace {
using Clock = std::chrono::steady_clock;

// Lines from download threads are logged on the engine thread, like everything else.
void logOnEngineThread(std::string line) {
    engine::Director::getInstance().runOnEngineThread([line = std::move(line)] { engine::Log::line(line); });
}

std::string dropped(const std::string& why, const std::string& url) {
    return "GameTool:getHeadForURL dropped, " + why + ": " + url;
}
}  // namespace

GameTool& GameTool::getInstance() {
    // The Director is made first so that it outlives the tool's download threads at exit.
    engine::Director::getInstance();
    static GameTool tool;
    return tool;
}

GameTool::GameTool() : GameTool(Limits{}) {}

GameTool::GameTool(Limits limits) : limits_(limits), budgetLeft_(limits.queryBudget) {}

GameTool::~GameTool() {
    abort_ = true;
    waitForDownloads();
}

void GameTool::getString(const std::string& url, Reply reply) {
    query(url, std::move(reply), repliesLater_);
}

std::string GameTool::getString(const std::string& url) {
    std::string body;
    query(
        url, [&body](const std::string& reply) { body = reply; }, false);
    return body;
}

void GameTool::query(const std::string& url, Reply reply, bool later) {
    if (budgetLeft_.count() <= 0) {
        engine::Log::print("GameTool:getString skipped, no time left: ", url);
        reply("");
        return;
    }
    HttpClient::Limits limits;
    limits.connectTimeout = limits_.connectTimeout;
    limits.totalTimeout = budgetLeft_;
    limits.maxBytes = limits_.textCap;
    limits.abort = &abort_;
    auto take = [this, url, reply = std::move(reply), start = Clock::now(),
                 run = run_](HttpClient::Result result) {
        if (run != run_) return;  // asked before a reset: the next run's budget is not its to spend
        // Rounded up: a query that ran out its time leaves none, whatever the clock's grain.
        budgetLeft_ -= std::chrono::ceil<std::chrono::milliseconds>(Clock::now() - start);
        if (!result.ok) engine::Log::print("GameTool:getString failed: ", result.error, ": ", url);
        reply(result.ok ? result.body : "");
    };
    if (!later) return HttpClient::request(url, limits, std::move(take));
    startDownload(url, limits, [take = std::move(take)](HttpClient::Result result) {
        engine::Director::getInstance().runOnEngineThread(
            [take, result = std::move(result)] { take(result); });
    });
}

void GameTool::getHeadForURL(const std::string& key, const std::string&, const std::string& url) {
    HttpClient::Limits limits;
    limits.connectTimeout = limits_.connectTimeout;
    limits.totalTimeout = limits_.imageTimeout;
    limits.maxBytes = limits_.imageCap;
    limits.abort = &abort_;
    const std::uint32_t maxSide = limits_.imageMaxSide;
    startDownload(url, limits, [key, url, maxSide](HttpClient::Result result) {
        if (!result.ok) {
            logOnEngineThread("GameTool:getHeadForURL failed: " + result.error + ": " + url);
            return;
        }
        std::string why;
        auto picture = decodeDownload({result.body.begin(), result.body.end()}, maxSide, why);
        if (!picture) {
            logOnEngineThread(dropped(why, url));
            return;
        }
        engine::Director::getInstance().runOnEngineThread([key, url, picture = std::move(*picture)] {
            if (!engine::Director::getInstance().getTextureCache().addPicture(key, picture))
                engine::Log::line(dropped("not a picture", url));
        });
    });
}

std::optional<engine::Picture> GameTool::decodeDownload(const std::vector<uint8_t>& bytes,
                                                        std::uint32_t maxSide, std::string& why) {
    auto png = engine::PngHeader::read(bytes);
    if (!png) {
        why = "not a picture";
        return std::nullopt;
    }
    if (png->width > maxSide || png->height > maxSide) {
        std::string side = std::to_string(maxSide);
        why = "larger than " + side + " x " + side;
        return std::nullopt;
    }
    if (std::string fault; !engine::PngHeader::check(bytes, maxSide, fault)) {
        why = "not a picture (" + fault + ")";
        return std::nullopt;
    }
    if (!engine::Director::getInstance().getTextureCache().fitsBudget(png->width, png->height)) {
        why = "beyond the picture memory budget";
        return std::nullopt;
    }
    // Decoded here: the engine thread only turns finished pixels into a texture.
    engine::Picture picture;
    if (!engine::Director::getInstance().getBackend().decodePicture(bytes, picture)) {
        why = "not a picture (cannot be decoded)";
        return std::nullopt;
    }
    return picture;
}

void GameTool::reset() {
    abort_ = true;
    waitForDownloads();
    abort_ = false;
    budgetLeft_ = limits_.queryBudget;
    ++run_;
}

std::string GameTool::urlEncode(const std::string& value) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : value) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '.' || c == '_' || c == '~';
        if (plain) {
            out += char(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace platform
