#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/nodes/MenuItem.h"

namespace engine {
class Action;
class Animation;
class Menu;
class MenuItemSprite;
class Node;
class SkeletonAnimation;
class Sprite;
}  // namespace engine

namespace game {

// Maps the 1024 x 768 design space onto the window, and builds the widgets every screen shares.
// The window size is read once, when the singleton is first obtained at start-up; a later change of
// the window is deliberately not followed, so that every screen lays out with the same factors.
// Up to 16:9 the design covers the window by its width (cropped at the top and bottom); a wider
// window (a phone's 19.5:9, 21:9) shows it at the 16:9 scale, centred, and the scene widens into
// the room left at the sides, so that nothing is cropped that the 16:9 layout shows.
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
    // A prop inside a background of any scale shows at the fit-out scale, undistorted.
    void scalePropScreen(engine::Node* node, const engine::Node* background) const;
    // The names are historical: X and Y are the axis scales, "Fit" is the larger (cover) factor.
    float getFitInScaleX() const { return scaleX; }
    float getFitInScaleY() const { return scaleY; }
    float getFitInScaleFit() const { return m_fitOutScale; }
    // An empty node carrying `size` design points, placed at `position` in window points and scaled
    // uniformly by the width scale, no larger than at 16:9 (mode 0), or by the height scale (any other
    // mode). Not attached.
    engine::Ptr<engine::Node> createFitNode(engine::Size size, engine::Vec2 anchorPoint,
                                            engine::Vec2 position, int mode) const;

    // Design points the window shows beyond each side of the design width at the layout scale: 0 up to
    // 16:9. What stands against a side edge moves out by this much.
    float sideRoom() const { return m_sideRoom; }
    // The design x of the window's left and right edges, less the safe insets (a notch, rounded
    // corners): 0 and 1024 on a window up to 16:9 without insets. Lists and corner buttons keep their
    // distances from these.
    float leftEdge() const { return m_leftEdge; }
    float rightEdge() const { return m_rightEdge; }
    // The safe insets at the top and bottom, in design points at the layout scale.
    float topInset() const { return m_topInset; }
    float bottomInset() const { return m_bottomInset; }
    // The picture's edge columns stretched out on both its sides, as its children, so that a background
    // scaled to cover the window reaches the side edges of a window wider than 16:9 too. Call it once the
    // picture has its scale and its parent.
    void widenToWindow(engine::Sprite* picture) const;

    // --- widgets
    using TapHandler = engine::MenuItem::Callback;
    // A button of the picture, anchored at its centre; while pressed it shows a copy enlarged by
    // `pressedScale` and kept centred on the normal picture.
    engine::Ptr<engine::MenuItemSprite> createSpriteItem(const std::string& file, float pressedScale,
                                                         TapHandler handler) const;
    // A menu holding one sprite button named "MenuItem", centred on the menu's origin.
    engine::Ptr<engine::Menu> createSpriteMenu(const std::string& file, float pressedScale,
                                               TapHandler handler) const;
    // An invisible button: it draws nothing and only takes taps over its area.
    engine::Ptr<engine::MenuItem> createEmptySpriteItem(engine::Size size, engine::Vec2 anchorPoint,
                                                        engine::Vec2 position, TapHandler handler) const;
    struct JellyButton {
        engine::Ptr<engine::MenuItem> item;   // for the caller's menu
        engine::Ptr<engine::Sprite> picture;  // decorations added to it wobble with it
    };
    // An invisible button the size of the picture, carrying the picture at its centre, which pops in
    // and wobbles like jelly: at 0.4 s, at 1 s and, with `periodicWobble`, every 8 to 12 s. A tap
    // stops all that, wobbles once and calls `handler` when the wobble is over; a tap during that
    // wobble replaces the pending call. `jellyFactor` is the scale the caller shows the button at.
    JellyButton createJellyButton(const std::string& file, engine::Vec2 anchorPoint, engine::Vec2 position,
                                  TapHandler handler, float jellyFactor, bool periodicWobble = false) const;

    struct FrameAnimation {
        engine::Ptr<engine::Action> action;  // plays the animation once, or for ever
        engine::Ptr<engine::Animation> animation;
    };
    // Frames 1..count (count..1 when reversed) of the sprite-frame cache, named by `format` with its
    // "%s" filled with `prefix` (when one is given) and its "%d" with the frame number; the first
    // missing name ends the list. A loop mark of -1 repeats for ever, any other plays once.
    FrameAnimation createFrameAnimation(const std::string& format, int count, float delayPerUnit,
                                        int loop = 0, const std::string& prefix = {},
                                        bool reverse = false) const;
    // The skeleton `directory` + "/" + `name` + ".json" with the atlas `directory` + "/" + `atlas` +
    // ".atlas", the atlas named as the skeleton when left empty, at scale 1: not attached, playing
    // nothing. Built from the engine's shared cache, so it is cheap to make again.
    engine::Ptr<engine::SkeletonAnimation> createBoneAnimationWithSpine(const std::string& directory,
                                                                        const std::string& name,
                                                                        const std::string& atlas = {}) const;
    // A picture centred on the window and stretched over it, added to `layer`.
    void addLayerBg(const std::string& file, engine::Node* layer) const;

    // --- utilities
    // min(n, k) different numbers from 1 to n in random order; empty when that is 0 or less.
    std::vector<int> randFromDataForUniqueness(int n, int k) const;
    // Asks the native layer; only its "1" means online.
    bool isNetWorkOn() const;

    // --- environment
    bool isAndroid() const { return m_isAndroid; }
    // Start-up tells which platform the game runs as (the "android" platform setting).
    void setAndroid(bool android) { m_isAndroid = android; }
    // The folder of the current language's assets: "cn_/", "tw_/" or "en_/", or without the slash
    // when `withSlash` is false, which names the folder on its own.
    std::string getCurLanguageDict(bool withSlash = true) const;

    static constexpr float designWidth = 1024;
    static constexpr float designHeight = 768;
    // The widest window whose width the design covers.
    static constexpr float widestCover = 16.f / 9;
    engine::Size winSize;
    float scaleX = 1;
    float scaleY = 1;

  private:
    GameTools() = default;
    void computeScales();

    float m_fitInScale = 1;
    float m_fitOutScale = 1;
    float m_layoutScale = 1;  // the width scale, no larger than at 16:9
    float m_sideRoom = 0;
    float m_leftEdge = 0, m_rightEdge = designWidth, m_topInset = 0, m_bottomInset = 0;
    bool m_isAndroid = false;
};

}  // namespace game
