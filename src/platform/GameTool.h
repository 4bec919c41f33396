#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Picture.h"
#include "platform/HttpClient.h"

namespace engine {
class SkeletonAnimation;
}

namespace platform {

// An attachment's corners, anticlockwise from its bottom left, in the skeleton's own units.
using Quad = std::array<engine::Vec2, 4>;
// By slot name: the attachment the slot shows, or would show when turned on.
using SlotAttachments = std::map<std::string, std::string>;
// By slot name: the corners of the attachment the slot shows, in the skeleton's pose of the moment.
using SlotQuads = std::map<std::string, Quad>;

// The native layer's tools that the game calls directly: skeleton queries and web calls. The launch asks
// getString before its first frame, so all queries of a run share one time budget: an unanswered service
// costs the launch at most that long, and a query made after the budget is spent answers "" at once.
class GameTool {
  public:
    // Every slot that has something to show; none for a missing or broken skeleton.
    static SlotAttachments getAttachmentWithSpineSkeleton(engine::SkeletonAnimation* skeleton);
    // Every slot showing an attachment; none for a missing or broken skeleton.
    static SlotQuads getRectVecWithSpineSkeleton(engine::SkeletonAnimation* skeleton);
    // An empty name empties the slot.
    static void setAttachmentWithSpineSkeleton(engine::SkeletonAnimation* skeleton,
                                               const std::string& slotName,
                                               const std::string& attachmentName);

    struct Limits {
        std::chrono::milliseconds queryBudget{3000};
        std::chrono::milliseconds connectTimeout{2000};
        std::size_t textCap = 64 * 1024;
        std::chrono::milliseconds imageTimeout{10000};
        std::size_t imageCap = 2 * 1024 * 1024;
        // A decoder sets aside width x height pixels before it reads them, so a small download can
        // declare a picture too big to hold: more than this on a side is not taken.
        std::uint32_t imageMaxSide = 2048;
    };

    static GameTool& getInstance();
    GameTool();
    explicit GameTool(Limits limits);
    // Gives up the downloads in flight and waits for their threads.
    ~GameTool();
    GameTool(const GameTool&) = delete;
    GameTool& operator=(const GameTool&) = delete;

    using Reply = std::function<void(const std::string& body)>;

    // The reply body of a GET, or "" on any failure, handed to `reply` on the engine thread: at a later
    // frame in the browser, and on the desktop when repliesAtLaterFrames is set; otherwise before this
    // returns.
    void getString(const std::string& url, Reply reply);
    // The same, waited for: only where the layer can wait.
    std::string getString(const std::string& url);
    // Desktop: each query on a thread of its own, its reply at the first frame after it arrives, so that
    // a window's first frame never waits for the network. Off (the default), a query holds the engine
    // thread: a headless run on its virtual clock then has every reply at the same moment of its play.
    void repliesAtLaterFrames(bool later) { repliesLater_ = later; }
    // Downloads a PNG without holding up the engine thread and puts it in the texture cache under
    // `key`; the caller does not wait. `path` is "" in every use: the picture lives only in the cache.
    void getHeadForURL(const std::string& key, const std::string& path, const std::string& url);
    // What a download's bytes become on its thread: the picture, decoded, or nothing with `why` it was
    // dropped (not a PNG, more than `maxSide` on a side, chunks that do not fit the file, undecodable).
    static std::optional<engine::Picture> decodeDownload(const std::vector<uint8_t>& bytes,
                                                         std::uint32_t maxSide, std::string& why);
    // Blocks until every download and later-frame query started so far has handed over its result
    // (nothing to wait for in the browser, whose downloads end on their own).
    void waitForDownloads();
    // Gives up the downloads in flight and restores the whole budget: a fresh tool for the next run.
    void reset();

    std::chrono::milliseconds budgetLeft() const { return budgetLeft_; }

    // Percent-encodes a query value: everything but letters, digits and "-._~".
    static std::string urlEncode(const std::string& value);

  private:
    // Runs the GET the layer's way (a thread of its own on the desktop, the browser's fetch) and hands
    // the result to `take`, on whichever thread the result arrives.
    void startDownload(const std::string& url, const HttpClient::Limits& limits, HttpClient::Done take);
    void query(const std::string& url, Reply reply, bool later);

    Limits limits_;
    std::chrono::milliseconds budgetLeft_;
    bool repliesLater_ = false;
    uint64_t run_ = 0;  // counts resets: a reply from before one is dropped
    std::atomic<bool> abort_{false};
    std::mutex downloadsMutex_;
    std::vector<std::thread> downloads_;
};

}  // namespace platform
