/*
 * Boots the game once for each window size, starts the bedtime screen, runs it past the end of its
 * night and measures the layout in window coordinates. A round has its own harness, because the
 * layout is built for the window the harness is given. The choices have to be shown before the
 * buttons are measured.
 */
#include "game/screens/BedtimeLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/nodes/MenuItem.h"
#include "game/ScreenNodes.h"
#include "support/GameHarness.h"

using game::BedtimeLayer;

namespace {

const std::string kBedtimeDir = "images/layer/Bedtime/";

}  // namespace

// With the game's own pictures, on every proportion: the sky covers the window, the moon shows whole
// inside it, and the adult's button and the two ways on stand clear of the moon and of each other.
TEST(BedtimeLayer, TheMoonShowsWholeAndClearOfTheButtonsAtEveryProportion) {
    for (const engine::Size window : test::kWindows) {
        SCOPED_TRACE(testing::Message() << window.width << " x " << window.height);
        test::GameHarness h(window);
        ASSERT_TRUE(h.boot());
        BedtimeLayer::begin();
        // The extra 0.1 s carries the clock clearly past the end of the night, so rounding in the
        // summed frame times cannot decide the result.
        h.advance(BedtimeLayer::kNightSeconds + 0.1f);
        auto* night = dynamic_cast<BedtimeLayer*>(h.scene()->getChildByName("BedtimeLayer"));
        ASSERT_NE(night, nullptr);
        night->showChoices();

        engine::Sprite* sky = test::pictureOf(night, kBedtimeDir + "bg.png");
        ASSERT_NE(sky, nullptr);
        // The sky is measured together with its child nodes, so these count towards covering the
        // window; the moon below is measured alone.
        const engine::Rect covered = test::onWindowWithChildren(sky);
        EXPECT_TRUE(covered.minX() <= 0 && covered.minY() <= 0 && covered.maxX() >= window.width &&
                    covered.maxY() >= window.height);

        engine::Sprite* moon = test::pictureOf(night, kBedtimeDir + "moon.png");
        ASSERT_NE(moon, nullptr);
        const engine::Rect m = test::onWindow(moon);
        EXPECT_TRUE(test::insideWindow(m, window))
            << m.minX() << ", " << m.minY() << " to " << m.maxX() << ", " << m.maxY();
        const engine::Node* buttons[] = {night->lockButton, night->goOnButton, night->closeButton};
        for (size_t i = 0; i < 3; ++i) {
            ASSERT_NE(buttons[i], nullptr);
            const engine::Rect b = test::onWindow(buttons[i]);
            EXPECT_TRUE(test::insideWindow(b, window)) << i;
            EXPECT_FALSE(test::overlap(b, m)) << i;
            // Starting at i + 1 compares each pair once: 0 with 1, 0 with 2, then 1 with 2.
            for (size_t j = i + 1; j < 3; ++j)
                EXPECT_FALSE(test::overlap(b, test::onWindow(buttons[j]))) << i << j;
        }
    }
}
