#pragma once

#include "engine/nodes/Layer.h"

namespace game {

// The first screen. Building it loads what every later screen needs (sprite sheets, the remembered
// values, the sound manager and player record, the promotion record and rating link, the ad
// preloads); once the scene runs it shows the animated logo for 5 s, counts the launch and makes way
// for the home screen. From the second launch on a tap makes way at once, the launch counted the same.
class LaunchLayer : public engine::LayerColor {
  public:
    static engine::Ptr<LaunchLayer> create() { return engine::make<LaunchLayer>(); }
    LaunchLayer();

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
    // From the second launch on, a tap finishes the logo at once.
    void listenForSkip();

    engine::Ptr<engine::Node> middleNode;
    bool logoTimerSet = false;
    bool logoFinished = false;
};

}  // namespace game
