#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Picture.h"
#include "engine/render/TextureMaking.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class Backend;
class TextureCache;

// Reads what a screen is about to need while another still shows (a launch logo, a transition bar), so
// that building it finds everything ready. Pictures are decoded on a worker thread into the form the
// backend's textures take, come back through the engine's queue and are copied into textures on the
// engine's thread, a share of their pixels a frame (a build without threads, the browser's, decodes them on
// the engine's thread within the same share of a frame); skeleton files are parsed on the worker too and
// join the cache with their pages on the engine's thread, one a frame, once no picture is on its way.
// Only when the work is done changes:
// what is asked for before it is ready loads as it always did, and a missing or unreadable file is left for
// that load to report.
class Preloader {
  public:
    // Of a frame, for making textures of pictures that have come: at most this long, and about this many
    // bytes of pixels copied (a big picture's texture takes several frames; at least a piece a frame).
    static constexpr std::chrono::milliseconds kShare{2};
    static constexpr size_t kPieceBytes = 1 << 20;
    // Decoded pixels waiting for their textures, beyond which the worker waits: it decodes a screen's
    // pictures faster than a few a frame become textures, and all of them at once would be a spike of
    // tens of MB.
    static constexpr size_t kMostWaitingBytes = 8 << 20;

    Preloader() = default;
    ~Preloader();
    Preloader(const Preloader&) = delete;
    Preloader& operator=(const Preloader&) = delete;

    // Each item is a folder ending in "/" (its pictures, and its skeletons: each ".json" with an ".atlas"
    // of the same name), a ".png" picture, or a ".json" skeleton with its ".atlas" and ".png" beside it.
    void preload(const std::vector<std::string>& items);
    // A frame's share of the engine-thread work; the Director calls it each tick.
    void tick();
    // Blocks until the worker has decoded everything asked of it (its textures come with the next tick).
    void waitForPictures();
    // Nothing left to do.
    bool isIdle() const { return outstanding_ == 0 && skeletonsOut_ == 0; }
    // Drops what has not started and waits for what has: the engine is being reset.
    void cancel();
    // What it was asked to read, cached already or not, is kept for the screen it is read for: a sweep of
    // unused pictures spares it. This lets go of it (the screen is built by now).
    void releaseKept() { kept_.clear(); }

  private:
    struct Job {
        std::string name, path;
        std::string atlas, atlasPath;  // a skeleton's; empty for a picture
        const Backend* backend;
        const TextureCache* cache;  // whose budget a picture must fit before it is decoded
        uint64_t generation;
    };
    // A skeleton parsed on the worker, handed to the engine's thread (whose counts its Ptr keeps).
    struct Parsed {
        Ptr<SkeletonData> data;
    };
    void queue(Job job);
    static std::shared_ptr<Parsed> parse(const Job& job);
    void parsedArrived(const Job& job, Parsed& parsed);
    void picture(const std::string& name);
    void skeleton(const std::string& json);
    void work();
    // The file read, checked and decoded; null when it fails (the load that needs it reports why).
    static std::shared_ptr<const Picture> decode(const Job& job);
    // Without a worker thread: decodes waiting pictures on this thread for at most `share`.
    void decodeHere(std::chrono::steady_clock::duration share);
    // Works on the texture of the first picture that came, about `bytes` of it; says how many it did.
    size_t makeFirst(size_t bytes);
    static size_t bytesOf(const Picture* decoded) { return decoded ? decoded->bytes() : 0; }

    // Engine thread only.
    size_t outstanding_ = 0;  // pictures asked for and not yet textures
    std::deque<std::pair<Job, std::shared_ptr<const Picture>>> arrived_;  // null: not a picture
    std::unique_ptr<TextureMaking> making_;                               // of arrived_.front()
    std::unordered_set<std::string> asked_;                 // pictures and skeletons on their way
    size_t skeletonsOut_ = 0;                               // skeletons asked for and not yet cached
    std::deque<std::pair<Job, Ptr<SkeletonData>>> parsed_;  // null: not a skeleton
    std::vector<Ptr<const Ref>> kept_;  // textures and skeletons asked for since releaseKept

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<Job> jobs_;
    bool busy_ = false, stop_ = false;
    size_t waitingBytes_ = 0;  // decoded by the worker, not yet textures
    bool waitedFor_ = false;   // waitForPictures is waiting: no bound
    uint64_t generation_ = 0;  // written on the engine's thread, under the lock
    std::thread worker_;
};

}  // namespace engine
