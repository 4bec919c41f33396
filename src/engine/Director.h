#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/Scheduler.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Geometry.h"
#include "engine/input/EventDispatcher.h"

namespace engine {

class Backend;
class Node;
class Scene;
class FileUtils;
class TextureCache;
class SpriteFrameCache;
class SkeletonDataCache;
class ParticleConfigCache;
class ArmatureDataManager;
class Preloader;

// What one frame's parts took, in seconds: the tick (queued work, timers, actions), the drawing, and
// showing the drawn frame; draw and present are 0 in a frame that draws nothing.
struct FrameTimes {
    double tick = 0, draw = 0, present = 0;
};

// Runs the one scene. tick(dt) does a frame in a fixed order: work queued from other threads, the
// preloader's share, the scheduler, the actions, then drawing. Time comes only from tick: the SDL loop feeds
// real frame times, the headless harness a virtual clock.
// How far in from each window edge nothing touchable should lie (a notch, rounded corners, a home
// indicator), in points.
struct SafeInsets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

class Director {
  public:
    static Director& getInstance();
    // Drops the scene, every timer, action and cache: a fresh engine for the next run or test.
    void reset();

    void setBackend(Backend* backend) { backend_ = backend; }
    Backend& getBackend() const;
    bool hasBackend() const { return backend_ != nullptr; }

    void setWinSize(Size points) { winSize_ = points; }
    Size getWinSize() const { return winSize_; }
    Size getVisibleSize() const { return winSize_; }
    Vec2 getVisibleOrigin() const { return {}; }
    // Told by the program before the game lays out; none by default.
    void setSafeInsets(SafeInsets insets) { safeInsets_ = insets; }
    SafeInsets getSafeInsets() const { return safeInsets_; }

    void runWithScene(Ptr<Scene> scene);
    Scene* getRunningScene() const;

    void tick(float dt);
    // Draws the running scene through the backend's renderer, if it has one.
    void drawScene();
    // Seconds of engine time since the start (the sum of the ticks).
    double getTotalTime() const { return totalTime_; }
    uint64_t getTotalFrames() const { return frames_; }
    // Whether tick draws; headless runs draw only on demand.
    void setDrawEveryTick(bool on) { drawEveryTick_ = on; }
    // Told each tick's times at its end; none (the default) times nothing.
    void setFrameObserver(std::function<void(const FrameTimes&)> observer) {
        frameObserver_ = std::move(observer);
    }
    // Called by each tick between drawing its frame and showing it, outside the frame's times: a
    // window's loop waits there for the next tick of its schedule, so that the frame is shown on the tick
    // however long drawing it took or was held up. None (the default) shows a frame once it is drawn.
    void setPresentPacer(std::function<void()> pacer) { presentPacer_ = std::move(pacer); }

    // Thread-safe: the task runs on the engine's thread at the start of the next tick.
    void runOnEngineThread(std::function<void()> task);

    // The backend reports the app leaving for the background and coming back; the game installs what
    // happens then. Both run on the engine's thread, between frames.
    void setLifecycleHandlers(std::function<void()> didEnterBackground,
                              std::function<void()> willEnterForeground);
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

    // The backend reports the window's new size (points or pixels: what counts is its shape); the game
    // installs what happens then. On the engine's thread, between frames.
    void setWindowShapeHandler(std::function<void(Size)> handler) {
        windowShapeHandler_ = std::move(handler);
    }
    void windowShapeChanged(Size size);

    // A node of the running scene drawn over everything else (a "turn the device" picture): while it is
    // set, time stands still below it. The scheduler's timers wait, only actions on the cover and its
    // descendants step, and the engine's time does not advance, so that taking the cover away resumes
    // everything exactly where it stood. Null takes it away.
    void setCover(Ptr<Node> cover);
    Node* getCover() const { return cover_.get(); }

    // Asks the main loop to stop after the current frame; the program then ends normally.
    void end() { ended_ = true; }
    bool isEnded() const { return ended_; }

    Scheduler& getScheduler() { return scheduler_; }
    ActionManager& getActionManager() { return actionManager_; }
    EventDispatcher& getEventDispatcher() { return eventDispatcher_; }
    FileUtils& getFileUtils();
    TextureCache& getTextureCache();
    SpriteFrameCache& getSpriteFrameCache();
    SkeletonDataCache& getSkeletonDataCache();
    ParticleConfigCache& getParticleConfigCache();
    ArmatureDataManager& getArmatureDataManager();
    Preloader& getPreloader();
    // Lets go of the pictures and skeletons that can be read again from their files and that neither a
    // node nor the Preloader (for the screen it reads ahead for) holds: a screen that is gone leaves
    // its pictures behind until this is called.
    void removeUnusedPictures();

  private:
    Director();
    ~Director();
    void draw(FrameTimes* times, bool paced);

    Backend* backend_ = nullptr;
    Size winSize_{1024, 768};
    SafeInsets safeInsets_;
    Ptr<Scene> scene_;
    Scheduler scheduler_;
    ActionManager actionManager_;
    EventDispatcher eventDispatcher_;
    std::unique_ptr<FileUtils> fileUtils_;
    std::unique_ptr<TextureCache> textureCache_;
    std::unique_ptr<SpriteFrameCache> spriteFrameCache_;
    std::unique_ptr<SkeletonDataCache> skeletonDataCache_;
    std::unique_ptr<ParticleConfigCache> particleConfigCache_;
    std::unique_ptr<ArmatureDataManager> armatureDataManager_;
    std::unique_ptr<Preloader> preloader_;
    double totalTime_ = 0;
    uint64_t frames_ = 0;
    bool drawEveryTick_ = true;
    bool ended_ = false;
    std::function<void()> didEnterBackground_;
    std::function<void()> willEnterForeground_;
    std::function<void(Size)> windowShapeHandler_;
    Ptr<Node> cover_;
    std::function<void(const FrameTimes&)> frameObserver_;
    std::function<void()> presentPacer_;

    std::mutex queueMutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace engine
