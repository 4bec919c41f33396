#include <gtest/gtest.h>

#include "engine/nodes/Scale9Sprite.h"
#include "support/SdlHarness.h"

using namespace engine;

namespace {
constexpr Color4B kUpperRed{255, 0, 0, 255}, kLowerBlue{0, 0, 255, 255}, kBorderBlack{0, 0, 0, 255};

bool nearInSlice(Color4B a, Color4B b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}
}  // namespace

// A 20 x 20 picture, red above blue, stretched to 100 x 60 with a 5-point border: the borders keep
// their colour and the split stays in the middle, so the picture is drawn the right way up.
TEST(SdlScale9Sprite, StretchedPictureKeepsItsBordersAndOrientation) {
    test::SdlHarness h;
    auto sprite =
        Scale9Sprite::create(h.writePng("halves.png", 20, 20, kUpperRed, kLowerBlue), {5, 5, 10, 10});
    sprite->setPreferredSize({100, 60});
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(50, 50);  // covers (50, 50)-(150, 110)
    h.scene()->addChild(sprite);
    auto p = h.draw();
    const struct {
        int x, y;
        Color4B colour;
    } probes[] = {
        {51, 108, kUpperRed},     {148, 108, kUpperRed},
        {100, 82, kUpperRed},  // top border and upper centre
        {51, 51, kLowerBlue},     {148, 51, kLowerBlue},
        {100, 78, kLowerBlue},  // bottom border and lower centre
        {48, 80, kBorderBlack},   {152, 80, kBorderBlack},
        {100, 112, kBorderBlack}, {100, 48, kBorderBlack},  // nothing outside
    };
    for (const auto& probe : probes)
        EXPECT_TRUE(nearInSlice(p.at(probe.x, probe.y), probe.colour)) << probe.x << ", " << probe.y;
}
