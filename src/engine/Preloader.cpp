#include "engine/Preloader.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "engine/Backend.h"
#include "engine/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/render/PngHeader.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonDataCache.h"
#include "engine/skeleton/SkeletonReader.h"

namespace engine {

namespace {
// The browser's build has no threads: its pictures are decoded on the engine's thread.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kWorkerThread = false;
#else
constexpr bool kWorkerThread = true;
#endif

std::string stem(const std::string& name) {
    return name.substr(0, name.rfind('.'));
}
}  // namespace

Preloader::~Preloader() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void Preloader::preload(const std::vector<std::string>& items) {
    auto& files = Director::getInstance().getFileUtils();
    for (const std::string& item : items) {
        if (item.ends_with("/")) {
            for (const std::string& name : files.listFiles(item.substr(0, item.size() - 1)))
                if (name.ends_with(".png"))
                    picture(name);
                else if (name.ends_with(".json"))
                    skeleton(name);
        } else if (item.ends_with(".json")) {
            picture(stem(item) + ".png");
            skeleton(item);
        } else {
            picture(item);
        }
    }
}

void Preloader::picture(const std::string& name) {
    auto& director = Director::getInstance();
    if (Texture* cached = director.getTextureCache().getTextureForKey(name)) {
        cached->want(director.getTotalFrames());
        kept_.emplace_back(cached);
        // One whose pixels went while it was hidden is read again, to be shown again.
        if (cached->hasPixels()) return;
    }
    if (!asked_.insert(name).second) return;
    // Absolute, as every search path is: the worker reads it with no search paths.
    std::string path = director.getFileUtils().fullPathForFilename(name);
    if (path.empty()) return;
    ++outstanding_;
    queue({name, path, {}, {}, &director.getBackend(), &director.getTextureCache(), 0});
}

void Preloader::skeleton(const std::string& json) {
    const std::string atlas = stem(json) + ".atlas";
    auto& director = Director::getInstance();
    if (auto cached = director.getSkeletonDataCache().find(json, atlas)) {
        kept_.emplace_back(cached.get());
        return;
    }
    if (!asked_.insert(json).second) return;
    const std::string path = director.getFileUtils().fullPathForFilename(json);
    const std::string atlasPath = director.getFileUtils().fullPathForFilename(atlas);
    if (path.empty() || atlasPath.empty()) return;
    ++skeletonsOut_;
    queue({json, path, atlas, atlasPath, &director.getBackend(), &director.getTextureCache(), 0});
}

void Preloader::queue(Job job) {
    {
        std::lock_guard lock(mutex_);
        job.generation = generation_;
        jobs_.push_back(std::move(job));
        if (kWorkerThread && !worker_.joinable()) worker_ = std::thread([this] { work(); });
    }
    wake_.notify_one();
}

std::shared_ptr<Preloader::Parsed> Preloader::parse(const Job& job) {
    auto parsed = std::make_shared<Parsed>();
    std::string fault;  // the load that needs it reports it
    parsed->data = SkeletonReader::parse(job.name, job.atlas, job.path, job.atlasPath, fault);
    return parsed;
}

void Preloader::parsedArrived(const Job& job, Parsed& parsed) {
    // Moved out here, so that the hand-over's last owner, on whichever thread, holds nothing.
    Ptr<SkeletonData> data = std::move(parsed.data);
    if (job.generation != generation_) return;
    parsed_.emplace_back(job, std::move(data));
}

std::shared_ptr<const Picture> Preloader::decode(const Job& job) {
    // Absolute (see picture): no search paths read off the engine's thread.
    auto bytes = FileUtils().getDataFromFile(job.path);
    // The checks of every picture read (a file that fails them, or the budget, is left for addImage to
    // report).
    std::string fault;
    auto header = bytes ? PngHeader::check(*bytes, kMostPictureSide, fault) : std::nullopt;
    auto decoded = std::make_shared<Picture>();
    if (!header || !job.cache->fitsBudget(header->width, header->height) ||
        !job.backend->decodePicture(*bytes, *decoded))
        decoded.reset();
    return decoded;
}

void Preloader::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] {
            return stop_ || (!jobs_.empty() && (waitingBytes_ < kMostWaitingBytes || waitedFor_));
        });
        if (stop_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        if (!job.atlas.empty()) {
            // Shared: the engine's queue takes tasks it can copy.
            auto parsed = parse(job);
            Director::getInstance().runOnEngineThread([this, job, parsed] { parsedArrived(job, *parsed); });
            lock.lock();
            busy_ = false;
            done_.notify_all();
            continue;
        }
        auto decoded = decode(job);
        lock.lock();
        waitingBytes_ += bytesOf(decoded.get());  // before the engine's thread can count it off
        lock.unlock();
        // Shared: the engine's queue takes tasks it can copy.
        Director::getInstance().runOnEngineThread([this, job, decoded] {
            if (job.generation == generation_) arrived_.emplace_back(job, decoded);
        });
        lock.lock();
        busy_ = false;
        done_.notify_all();
    }
}

void Preloader::decodeHere(std::chrono::steady_clock::duration share) {
    const auto start = std::chrono::steady_clock::now();
    while (!jobs_.empty() && std::chrono::steady_clock::now() - start < share) {
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        if (job.atlas.empty())
            arrived_.emplace_back(job, decode(job));
        else
            parsedArrived(job, *parse(job));
    }
}

size_t Preloader::makeFirst(size_t bytes) {
    // Not a structured binding: the browser's compiler cannot capture one.
    const Job& job = arrived_.front().first;
    const std::shared_ptr<const Picture>& decoded = arrived_.front().second;
    auto& cache = Director::getInstance().getTextureCache();
    // Cached without its pixels: read again for it. One loaded meanwhile (or drawn again) is dropped;
    // one that no longer fits (others came first) is left for addImage to refuse, with its one line.
    auto needed = [&cache, &job] {
        const Texture* cached = cache.getTextureForKey(job.name);
        return cached ? !cached->hasPixels() : true;
    };
    if (!making_ && decoded && needed() &&
        (cache.getTextureForKey(job.name) ||
         cache.fitsBudget(uint64_t(decoded->width), uint64_t(decoded->height))))
        making_ = Director::getInstance().getBackend().makeTexture(*decoded, job.name);
    const size_t done = making_ ? making_->step(bytes) : 0;
    if (making_ && !making_->done()) return done;
    if (making_ && making_->texture() && needed()) {
        if (Texture* cached = cache.getTextureForKey(job.name))
            cached->takePixels(*making_->texture());
        else if (cache.addTexture(job.name, making_->texture()))
            kept_.emplace_back(making_->texture().get());
    }
    making_.reset();
    --outstanding_;
    // In the cache from now on, or failed: either way it may be asked for again once the cache lets
    // it go.
    asked_.erase(job.name);
    if (kWorkerThread) {
        std::lock_guard lock(mutex_);
        waitingBytes_ -= std::min(waitingBytes_, bytesOf(decoded.get()));
    }
    arrived_.pop_front();
    wake_.notify_one();
    return done;
}

void Preloader::tick() {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    if (!kWorkerThread) decodeHere(kShare);
    if (!arrived_.empty()) {
        // Textures of the pictures that have come, as much as fits in the frame's share; a skeleton
        // waits for a frame of its own.
        size_t copied = 0;
        do copied += makeFirst(kPieceBytes - copied);
        while (!arrived_.empty() && copied < kPieceBytes && Clock::now() - start < kShare);
        return;
    }
    // A skeleton parsed on the worker gets its pages, cached by now, and joins the cache.
    if (outstanding_ > 0 || parsed_.empty()) return;
    auto [job, data] = std::move(parsed_.front());
    parsed_.pop_front();
    --skeletonsOut_;
    asked_.erase(job.name);
    auto& skeletons = Director::getInstance().getSkeletonDataCache();
    if (!data || skeletons.find(job.name, job.atlas)) return;
    SkeletonReader::addPages(*data, job.atlas);
    skeletons.add(job.name, job.atlas, data);
    kept_.emplace_back(data.get());
}

void Preloader::waitForPictures() {
    if (!kWorkerThread) return decodeHere(std::chrono::steady_clock::duration::max());
    std::unique_lock lock(mutex_);
    waitedFor_ = true;
    wake_.notify_one();
    done_.wait(lock, [this] { return jobs_.empty() && !busy_; });
    waitedFor_ = false;
}

void Preloader::cancel() {
    std::unique_lock lock(mutex_);
    jobs_.clear();
    ++generation_;
    done_.wait(lock, [this] { return !busy_; });
    waitingBytes_ = 0;
    outstanding_ = 0;
    making_.reset();
    arrived_.clear();
    asked_.clear();
    parsed_.clear();
    skeletonsOut_ = 0;
    kept_.clear();
}

}  // namespace engine
