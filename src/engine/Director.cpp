#include "engine/Director.h"

#include <cassert>
#include <chrono>

#include "engine/Backend.h"
#include "engine/Preloader.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Scene.h"
#include "engine/particles/ParticleConfigCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonDataCache.h"

namespace engine {

Director& Director::getInstance() {
    static Director director;
    return director;
}

Director::Director()
    : fileUtils_(std::make_unique<FileUtils>()),
      textureCache_(std::make_unique<TextureCache>()),
      spriteFrameCache_(std::make_unique<SpriteFrameCache>()),
      skeletonDataCache_(std::make_unique<SkeletonDataCache>()),
      particleConfigCache_(std::make_unique<ParticleConfigCache>()),
      armatureDataManager_(std::make_unique<ArmatureDataManager>()),
      preloader_(std::make_unique<Preloader>()) {}

Director::~Director() {
    // Its worker hands a picture it is decoding to the queue, which is destroyed before this member.
    preloader_.reset();
}

void Director::reset() {
    preloader_->cancel();
    if (scene_) {
        Ptr<Scene> old = std::move(scene_);
        scene_ = nullptr;
        if (old->isRunning()) old->onExit();
        old->cleanup();
    }
    eventDispatcher_ = EventDispatcher();
    scheduler_.unscheduleAll();
    actionManager_.update(0);
    skeletonDataCache_->clear();
    particleConfigCache_->clear();
    armatureDataManager_->clear();
    spriteFrameCache_->removeSpriteFrames();
    textureCache_->removeAllTextures();
    *fileUtils_ = FileUtils();
    totalTime_ = 0;
    frames_ = 0;
    safeInsets_ = {};
    drawEveryTick_ = true;
    ended_ = false;
    didEnterBackground_ = nullptr;
    windowShapeHandler_ = nullptr;
    cover_ = nullptr;
    willEnterForeground_ = nullptr;
    frameObserver_ = nullptr;
    presentPacer_ = nullptr;
    std::lock_guard lock(queueMutex_);
    queue_.clear();
}

Backend& Director::getBackend() const {
    assert(backend_ && "Director::setBackend first");
    return *backend_;
}

void Director::runWithScene(Ptr<Scene> scene) {
    if (scene_) {
        if (scene_->isRunning()) scene_->onExit();
        scene_->cleanup();
    }
    scene_ = std::move(scene);
    if (scene_) {
        scene_->onEnter();
        scene_->onEnterTransitionDidFinish();
    }
}

Scene* Director::getRunningScene() const {
    return scene_;
}

void Director::runOnEngineThread(std::function<void()> task) {
    std::lock_guard lock(queueMutex_);
    queue_.push_back(std::move(task));
}

void Director::setLifecycleHandlers(std::function<void()> didEnterBackground,
                                    std::function<void()> willEnterForeground) {
    didEnterBackground_ = std::move(didEnterBackground);
    willEnterForeground_ = std::move(willEnterForeground);
}

void Director::windowShapeChanged(Size size) {
    if (windowShapeHandler_) windowShapeHandler_(size);
}

void Director::setCover(Ptr<Node> cover) {
    cover_ = std::move(cover);
}

void Director::applicationDidEnterBackground() {
    if (didEnterBackground_) didEnterBackground_();
}

void Director::applicationWillEnterForeground() {
    if (willEnterForeground_) willEnterForeground_();
}

namespace {
using Clock = std::chrono::steady_clock;
double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}
}  // namespace

void Director::tick(float dt) {
    if (dt < 0) dt = 0;
    const bool timed = bool(frameObserver_);
    const Clock::time_point start = timed ? Clock::now() : Clock::time_point{};
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard lock(queueMutex_);
        tasks.swap(queue_);
    }
    for (auto& task : tasks) task();
    preloader_->tick();

    ++frames_;
    if (cover_) {
        actionManager_.update(dt, cover_.get());
    } else {
        totalTime_ += dt;
        scheduler_.update(dt);
        actionManager_.update(dt);
    }
    FrameTimes times;
    if (timed) times.tick = secondsSince(start);
    if (drawEveryTick_) draw(timed ? &times : nullptr, true);
    if (timed && frameObserver_) frameObserver_(times);
}

void Director::drawScene() {
    draw(nullptr, false);
}

void Director::draw(FrameTimes* times, bool paced) {
    if (!scene_ || !backend_) return;
    Renderer* renderer = backend_->getRenderer();
    if (!renderer) return;
    const Clock::time_point start = times ? Clock::now() : Clock::time_point{};
    renderer->beginFrame();
    scene_->visit(*renderer, Affine{}, 1.f);
    renderer->endFrame();
    if (times) times->draw = secondsSince(start);
    if (paced && presentPacer_) presentPacer_();
    if (!times) return renderer->present();
    const Clock::time_point shown = Clock::now();
    renderer->present();
    times->present = secondsSince(shown);
}

FileUtils& Director::getFileUtils() {
    return *fileUtils_;
}
TextureCache& Director::getTextureCache() {
    return *textureCache_;
}
SpriteFrameCache& Director::getSpriteFrameCache() {
    return *spriteFrameCache_;
}
SkeletonDataCache& Director::getSkeletonDataCache() {
    return *skeletonDataCache_;
}

ParticleConfigCache& Director::getParticleConfigCache() {
    return *particleConfigCache_;
}
ArmatureDataManager& Director::getArmatureDataManager() {
    return *armatureDataManager_;
}
Preloader& Director::getPreloader() {
    return *preloader_;
}

namespace {
// Draws nothing: marks each texture the scene would draw now as wanted in this frame.
class ShownTextures : public Renderer {
  public:
    explicit ShownTextures(uint64_t frame) : frame_(frame) {}
    void drawQuad(const Quad& quad) override {
        if (quad.texture) quad.texture->want(frame_);
    }

  private:
    uint64_t frame_;
};
}  // namespace

void Director::removeUnusedPictures() {
    // Skeletons first: their pages are then held by nothing else either.
    skeletonDataCache_->removeUnused();
    textureCache_->removeUnusedTextures();
    // The screens under the one on top hold their pictures but show none: those let their pixels go,
    // save what shows now, what was asked for in this frame and what is read ahead (the next screen's).
    if (scene_) {
        ShownTextures shown(frames_);
        scene_->visit(shown, Affine{}, 1.f);
    }
    textureCache_->releaseHiddenPixels(frames_);
}

}  // namespace engine
