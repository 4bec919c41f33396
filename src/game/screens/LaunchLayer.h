#pragma once

#include <functional>

#include "engine/nodes/Layer.h"

namespace game {

// The first screen. Building it loads what every later screen needs (sprite sheets, the remembered
// values, the sound manager and player record, the promotion record and rating link, the ad
// preloads); once the scene runs it shows the animated logo for 5 s, counts the launch and makes way
// for the home screen. From the second launch on a tap makes way at once, the launch counted the same.
// Where the home screen's files come after the first frame (the browser downloads them while the logo
// plays), they are read ahead once they have come, and the way to home waits for them.
class LaunchLayer : public engine::LayerColor {
  public:
    // Whether the home screen's files have come; `needed` when the launch is ready to make way and
    // cannot go on without them (the native side then holds the game until they come). Unset, they are
    // always there.
    using HomeArrived = std::function<bool(bool needed)>;
    static void setHomeArrived(HomeArrived arrived);

    static engine::Ptr<LaunchLayer> create();
    // Made in two parts, for a start that runs a step at a time: the sheets, the remembered values
    // and the preloads, then the rest (finishMaking), the logo's sheet and skeleton read among it (some
    // 30 ms in a browser). create() does both.
    static engine::Ptr<LaunchLayer> createUnfinished() { return engine::make<LaunchLayer>(); }
    LaunchLayer();
    void finishMaking();

    // Fills GlobalV.promoteMsg and GlobalV.rateURL from the promotion service, starting the icon
    // download when the record names one. Blocks within the tool's shared budget.
    void loadPromoteAndRate();

    engine::Node* getMiddleNode() const { return middleNode; }

    // Starts the logo's 0.4 s timer.
    void onEnterTransitionDidFinish() override;

  private:
    void registerLogo();
    void startLogo();
    void finishLogo();
    // `then` now if the home screen's files are here, else in the first frame they are.
    void onceHomeHere(bool needed, std::function<void()> then);
    // From the second launch on, a tap finishes the logo at once.
    void listenForSkip();

    engine::Ptr<engine::Node> middleNode;
    bool logoTimerSet = false;
    bool logoFinished = false;
};

}  // namespace game
