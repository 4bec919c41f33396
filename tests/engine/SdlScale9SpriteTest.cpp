#include <gtest/gtest.h>

#include "engine/nodes/Scale9Sprite.h"
#include "support/SdlHarness.h"

using namespace engine;

namespace {
constexpr Color4B kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

bool near(Color4B a, Color4B b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}
}  // namespace

// A 20 x 20 picture, red above blue, stretched to 100 x 60 with a 5-point border: the borders keep
// their colour and the split stays in the middle, so the picture is drawn the right way up.
TEST(SdlScale9Sprite, StretchedPictureKeepsItsBordersAndOrientation) {
    test::SdlHarness h;
    auto sprite = Scale9Sprite::create(h.writePng("halves.png", 20, 20, kRed, kBlue), {5, 5, 10, 10});
    sprite->setPreferredSize({100, 60});
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(50, 50);  // covers (50, 50)-(150, 110)
    h.scene()->addChild(sprite);
    auto p = h.draw();
    const struct {
        int x, y;
        Color4B colour;
    } probes[] = {
        {51, 108, kRed},  {148, 108, kRed},  {100, 82, kRed},   // top border and upper centre
        {51, 51, kBlue},  {148, 51, kBlue},  {100, 78, kBlue},  // bottom border and lower centre
        {48, 80, kBlack}, {152, 80, kBlack}, {100, 112, kBlack}, {100, 48, kBlack},  // nothing outside
    };
    for (const auto& probe : probes)
        EXPECT_TRUE(near(p.at(probe.x, probe.y), probe.colour)) << probe.x << ", " << probe.y;
}
