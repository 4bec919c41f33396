#pragma once

#include <string>

#include "engine/nodes/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/ui/PopWinLayer.h"
#include "game/ui/ScreenMakers.h"

namespace game {

// The interlude between screens: over the dimmed screen being left a bar fills while a small dog runs
// towards a house. When it is full the transition leaves the stack and brings the destination to the
// top. Without a destination it is the loading overlay and changes nothing.
class UIProgresser : public PopWinLayer {
  public:
    // `addLayer` names the destination kind (E_AREA_TYPE), or with `isPopLayer` the screen below the
    // one being left. Empty names make the loading overlay.
    static engine::Ptr<UIProgresser> create(float curProgress, float tarProgress,
                                            const std::string& curLayer = {},
                                            const std::string& addLayer = {}, bool isPopLayer = false) {
        return engine::make<UIProgresser>(curProgress, tarProgress, curLayer, addLayer, isPopLayer);
    }
    UIProgresser(float curProgress, float tarProgress, const std::string& curLayer,
                 const std::string& addLayer, bool isPopLayer);

    // Fills the bar from `from` to `to` percent, then runs the end step.
    void updateProgress(float from, float to);

    float curProgress;
    float tarProgress;
    std::string curLayer;
    std::string addLayer;
    bool isPopLayer;
    static constexpr float progressTime = TRANSITION_SECONDS_;
    // The middle piece's horizontal scale when the bar is full.
    float maxScaleX = 0;

    engine::Sprite* getHouse() const { return m_house; }
    engine::SkeletonAnimation* getDog() const { return m_dog; }
    engine::Sprite* getBarMid() const { return m_barMid; }
    engine::Sprite* getBarRight() const { return m_barRight; }

  private:
    void addScenery(engine::Node* content, float barWidth);
    void addBar(engine::Node* content, float barWidth);
    // Lays the three pieces out for a bar `scale` times the middle piece's width.
    void placeBar(float scale);
    void endStep();

    // All owned by the content node.
    engine::Sprite* m_house = nullptr;
    engine::SkeletonAnimation* m_dog = nullptr;
    engine::Sprite* m_barLeft = nullptr;
    engine::Sprite* m_barMid = nullptr;
    engine::Sprite* m_barRight = nullptr;
};

}  // namespace game
