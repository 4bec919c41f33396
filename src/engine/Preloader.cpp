#include "engine/Preloader.h"

#include <chrono>
#include <memory>
#include <system_error>

#include "engine/Backend.h"
#include "engine/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/render/PngHeader.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonDataCache.h"

namespace engine {

namespace {
bool endsWith(const std::string& s, std::string_view end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}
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
        if (endsWith(item, "/")) {
            for (const std::string& name : files.listFiles(item.substr(0, item.size() - 1)))
                if (endsWith(name, ".png"))
                    picture(name);
                else if (endsWith(name, ".json"))
                    skeleton(name);
        } else if (endsWith(item, ".json")) {
            picture(stem(item) + ".png");
            skeleton(item);
        } else {
            picture(item);
        }
    }
}

void Preloader::picture(const std::string& name) {
    auto& director = Director::getInstance();
    if (director.getTextureCache().getTextureForKey(name) || !asked_.insert(name).second) return;
    std::string path = director.getFileUtils().fullPathForFilename(name);
    if (path.empty()) return;
    ++outstanding_;
    Job job{name, path, &director.getBackend(), generation_};
    // Without threads (a browser's page) the picture is decoded here, on the engine's thread.
    if (!threads_) {
        arrived_.emplace_back(job, decode(job));
        return;
    }
    {
        std::lock_guard lock(mutex_);
        if (!worker_.joinable()) {
            try {
                worker_ = std::thread([this] { work(); });
            } catch (const std::system_error&) {
                threads_ = false;
            }
        }
        if (threads_) jobs_.push_back(job);
    }
    if (!threads_) arrived_.emplace_back(job, decode(job));
    wake_.notify_one();
}

std::shared_ptr<const Picture> Preloader::decode(const Job& job) {
    // An absolute path: no search paths read off the engine's thread.
    auto bytes = FileUtils().getDataFromFile(job.path);
    // The checks of every picture read (a file that fails them is left for addImage to report).
    std::string fault;
    auto decoded = std::make_shared<Picture>();
    if (!bytes || !PngHeader::check(*bytes, kMostPictureSide, fault) ||
        !job.backend->decodePicture(*bytes, *decoded))
        decoded.reset();
    return decoded;
}

void Preloader::skeleton(const std::string& json) {
    const std::string atlas = stem(json) + ".atlas";
    if (asked_.insert(json).second && Director::getInstance().getFileUtils().isFileExist(atlas))
        skeletons_.emplace_back(json, atlas);
}

void Preloader::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (stop_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        std::shared_ptr<const Picture> decoded = decode(job);
        // Shared: the engine's queue takes tasks it can copy.
        Director::getInstance().runOnEngineThread([this, job, decoded] {
            if (job.generation == generation_) arrived_.emplace_back(job, decoded);
        });
        lock.lock();
        busy_ = false;
        done_.notify_all();
    }
}

void Preloader::adopt(const Job& job, const Picture* decoded) {
    --outstanding_;
    auto& cache = Director::getInstance().getTextureCache();
    if (decoded && !cache.getTextureForKey(job.name)) cache.addPicture(job.name, *decoded);
}

void Preloader::tick() {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    if (!arrived_.empty()) {
        // Textures of the pictures that have come, as many as fit in the frame's share; a skeleton
        // waits for a frame of its own.
        do {
            auto [job, decoded] = std::move(arrived_.front());
            arrived_.pop_front();
            adopt(job, decoded.get());
        } while (!arrived_.empty() && Clock::now() - start < kShare);
        return;
    }
    if (outstanding_ > 0 || skeletons_.empty()) return;
    auto [json, atlas] = std::move(skeletons_.front());
    skeletons_.pop_front();
    Director::getInstance().getSkeletonDataCache().get(json, atlas);
}

void Preloader::waitForPictures() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void Preloader::cancel() {
    std::unique_lock lock(mutex_);
    jobs_.clear();
    ++generation_;
    done_.wait(lock, [this] { return !busy_; });
    outstanding_ = 0;
    arrived_.clear();
    asked_.clear();
    skeletons_.clear();
}

}  // namespace engine
