/*
 * Runs a callback once a finger has rested on the button long enough. The constructor builds the
 * pictures, the dot ring and the touch listener; take starts a hold, update adds frame time to it
 * and redraws the ring, and letGo clears it. The touch handlers and update share m_holding and
 * m_held, so a hold ends the same way whether the finger leaves, the lock shuts or the time is up.
 */
#include "game/parents/GateButton.h"

#include <cmath>

#include "engine/input/EventListener.h"
#include "engine/nodes/Sprite.h"
#include "game/parents/GateLock.h"
#include "game/parents/ParentAreaStyle.h"

namespace game {

namespace {

constexpr engine::Color3B kDotColour{255, 199, 27};
// How far outside the picture the ring runs, and how far a finger may slide off before it lets go.
constexpr float kRingGap = 14;
constexpr float kSlack = 30;
constexpr float kPi = 3.14159265f;

// A node's own flag stays true when a parent is hidden, so the whole chain has to be checked.
bool shownWithAncestors(const engine::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

}  // namespace

GateButton::GateButton(const std::string& picture, std::function<void()> onHeld)
    : m_onHeld(std::move(onHeld)) {
    auto face = engine::Sprite::create(picture);
    const engine::Size size = face->getContentSize();
    setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
    face->setPosition(size.width / 2, size.height / 2);
    addChild(face);
    m_picture = face.get();

    auto asleep = engine::Sprite::create(parentArea::kDir + "lockAsleep.png");
    asleep->setPosition(size.width / 2, size.height / 2);
    addChild(asleep);
    m_asleep = asleep.get();

    // Clockwise from the top, on an ellipse round the picture.
    const float rx = size.width / 2 + kRingGap, ry = size.height / 2 + kRingGap;
    for (int i = 0; i < kDots; ++i) {
        // Sine drives x and cosine y, so dot 0 sits at the top and dot 4 at the right: for a 100 x
        // 100 picture, at (50, 114) and (114, 50).
        const float a = 2 * kPi * float(i) / kDots;
        auto dot = engine::Sprite::create(parentArea::kDir + "holdDot.png");
        dot->setColor(kDotColour);
        dot->setPosition(size.width / 2 + rx * std::sin(a), size.height / 2 + ry * std::cos(a));
        dot->setVisible(false);
        addChild(dot, 1);
        m_dots.push_back(dot.get());
    }

    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](const engine::Touch& touch) { return take(touch); };
    listener->onTouchMoved = [this](const engine::Touch& touch) {
        // Sliding back does not resume a dropped hold, since only a new touch sets m_holding.
        if (m_holding && !contains(touch)) letGo();
    };
    listener->onTouchEnded = [this](const engine::Touch&) { letGo(); };
    listener->onTouchCancelled = [this](const engine::Touch&) { letGo(); };
    addEventListener(listener);
    schedule([this](float elapsed) { update(elapsed); });
    // Picks the awake or sleeping picture before the first frame; it needs the dots to exist
    // already.
    update(0);
}

bool GateButton::ready() const {
    return !isReady || isReady();
}

int GateButton::dotsShown() const {
    // Half a second shows 8 of 16 dots; the cap covers a frame that carries m_held past the full
    // time.
    return std::min(kDots, int(m_held / kHoldSeconds * kDots));
}

bool GateButton::isAsleep() const {
    return m_asleep->isVisible();
}

bool GateButton::take(const engine::Touch& touch) {
    // isAsleep reflects the last update, not a fresh look at GateLock.
    if (!ready() || isAsleep() || !shownWithAncestors(this)) return false;
    const engine::Vec2 p = convertToNodeSpace(touch.getLocation());
    if (!engine::Rect({}, getContentSize()).containsPoint(p)) return false;
    m_holding = true;
    m_held = 0;
    return true;
}

bool GateButton::contains(const engine::Touch& touch) const {
    const engine::Vec2 p = convertToNodeSpace(touch.getLocation());
    const engine::Size s = getContentSize();
    return engine::Rect(-kSlack, -kSlack, s.width + 2 * kSlack, s.height + 2 * kSlack).containsPoint(p);
}

void GateButton::update(float elapsed) {
    const bool asleep = GateLock::isLocked();
    m_picture->setVisible(!asleep);
    m_asleep->setVisible(asleep);
    if (asleep || !ready()) letGo();
    if (m_holding) m_held += elapsed;
    const int shown = dotsShown();
    for (int i = 0; i < kDots; ++i) m_dots[size_t(i)]->setVisible(i < shown);
    if (!m_holding || m_held < kHoldSeconds) return;
    // Cleared before the callback, so one hold fires once and the next needs a new touch.
    letGo();
    // The door may go with what it opens.
    engine::Ptr<GateButton> keep(this);
    m_onHeld();
}

void GateButton::letGo() {
    m_holding = false;
    m_held = 0;
    for (engine::Sprite* dot : m_dots) dot->setVisible(false);
}

}  // namespace game
