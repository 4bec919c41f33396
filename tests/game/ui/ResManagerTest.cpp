#include "game/ui/ResManager.h"

#include <gtest/gtest.h>

#include "engine/actions/Animation.h"
#include "engine/files/FileUtils.h"
#include "game/ui/GameTools.h"
#include "support/GameHarness.h"

// The biscuit game's frames come from the sheet the launch preloads, out of the generated pictures.
TEST(ResManager, TheBiscuitFramesAreThereOnlyAfterThePreload) {
    test::GameHarness h;
    h.director().getFileUtils().addSearchPath(PUPCARE_RES_DIR);
    auto frames = [] {
        return game::GameTools::getInstance()
            .createFrameAnimation("spr_biscuit_frame_%d.png", 6, 0.3f)
            .animation->getFrames()
            .size();
    };
    EXPECT_EQ(frames(), 0u);
    game::ResManager::getInstance().proloadFrameCacheCCZ();
    EXPECT_EQ(frames(), 6u);
}
