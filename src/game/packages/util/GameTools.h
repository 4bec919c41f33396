#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {
class Node;
}

namespace game {

// Maps the 1024 x 768 design space onto the window, and builds the widgets every screen shares.
// The window size is read once, when the singleton is first obtained at start-up; a later change of
// the window is deliberately not followed, so that every screen lays out with the same factors.
class GameTools {
  public:
    static GameTools& getInstance();
    GameTools(const GameTools&) = delete;
    GameTools& operator=(const GameTools&) = delete;
    // Forgets the captured window and the factors: the next getInstance reads the window again.
    static void reset();

    // --- screen fitting
    void scaleFullScreen(engine::Node* node) const;
    void scaleFitInScreen(engine::Node* node) const;
    void scaleFitOutScreen(engine::Node* node) const;
    void scaleXScreen(engine::Node* node) const;
    void scaleYScreen(engine::Node* node) const;
    // The names are historical: X and Y are the axis scales, "Fit" is the larger (cover) factor.
    float getFitInScaleX() const { return fScaleX; }
    float getFitInScaleY() const { return fScaleY; }
    float getFitInScaleFit() const { return m_fitOutScale; }
    // An empty node carrying `size` design points, placed at `position` in window points and scaled
    // uniformly by the width scale (mode 0) or the height scale (any other mode). Not attached.
    engine::Ptr<engine::Node> createFitNodeByuser_defined(engine::Size size, engine::Vec2 anchorPoint,
                                                          engine::Vec2 position, int mode) const;

    // --- environment
    bool isAndroid() const { return m_isAndroid; }
    // Start-up tells which platform the game runs as (the "android" platform setting).
    void setAndroid(bool android) { m_isAndroid = android; }

    static constexpr float default_width = 1024;
    static constexpr float default_height = 768;
    engine::Size winSize;
    float fScaleX = 1;
    float fScaleY = 1;

  private:
    GameTools() = default;
    void computeScales();

    float m_fitInScale = 1;
    float m_fitOutScale = 1;
    bool m_isAndroid = false;
};

}  // namespace game
