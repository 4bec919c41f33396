#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "support/EngineHarness.h"

using namespace engine;

namespace {
const std::string kSheets = PUPCARE_SOURCE_DIR "/tests/data/sheets/";
}

TEST(SpriteSheet, FramesArriveWithTheirRectanglesTurnsAndTrims) {
    test::EngineHarness h;
    auto& cache = h.director().getSpriteFrameCache();
    ASSERT_TRUE(cache.addSpriteFramesWithFile(kSheets + "biscuit.plist"));
    EXPECT_EQ(cache.size(), 3u);
    SpriteFrame* plain = cache.getSpriteFrameByName("biscuit_1.png");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->getRect(), Rect(0, 0, 60, 40));
    EXPECT_EQ(plain->getTexture()->getContentSize(), Size(128, 64));  // the sheet's own picture
    SpriteFrame* turned = cache.getSpriteFrameByName("biscuit_2.png");
    EXPECT_TRUE(turned->isRotated());
    // The rectangle is as the frame lies in the sheet, 30 wide and 60 high; the original size
    // below is the upright 60 x 30.
    EXPECT_EQ(turned->getRect(), Rect(60, 0, 30, 60));
    EXPECT_EQ(turned->getOriginalSize(), Size(60, 30));
    SpriteFrame* trimmed = cache.getSpriteFrameByName("biscuit_3.png");
    EXPECT_EQ(trimmed->getOffset(), Vec2(-2.5f, 1));
    // A sprite takes the size from before trimming, so trimmed and untrimmed frames of one
    // animation fill the same box.
    EXPECT_EQ(Sprite::createWithSpriteFrameName("biscuit_3.png")->getContentSize(), Size(60, 40));
    EXPECT_EQ(plain->getTexture(), trimmed->getTexture());
}

TEST(SpriteSheet, BrokenSheetsAddNothingAndSayWhy) {
    test::EngineHarness h;
    auto dir = std::filesystem::temp_directory_path() / ("pupcare-sheets-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Wraps the body of "bad.png" in a sheet whose other frame, "good.png", is complete. The cache
    // must still be empty afterwards, which shows that one bad frame rejects the whole sheet.
    auto frame = [](const std::string& body) {
        return "<plist><dict><key>texture</key><string>biscuit.png</string><key>frames</key><dict>"
               "<key>good.png</key><dict><key>width</key><integer>4</integer><key>height</key><integer>4</"
               "integer>"
               "</dict><key>bad.png</key><dict>" +
               body + "</dict></dict></dict></plist>";
    };
    // Sheet text and the words expected in the log; for an empty text no file is written. The
    // width of 4097 is one past the limit, while 1e20 tries a position far beyond it.
    const std::pair<std::string, std::string> cases[] = {
        {"", "is missing"},
        {"<plist><dict><key>frames</key>", "is not valid XML"},
        {"<plist><dict><key>frames</key><dict><key>a</key><integer>x1</integer></dict></dict></plist>",
         "is not a number"},
        {"<plist><dict><key>texture</key><string>b.png</string></dict></plist>", "has no frames"},
        {frame("<key>width</key><integer>4</integer>"), "frame \"bad.png\" has no size"},
        {frame("<key>width</key><integer>4</integer><key>height</key><integer>-1</integer>"),
         "negative size"},
        {frame("<key>width</key><integer>4</integer><key>height</key><integer>4</integer>"
               "<key>x</key><real>1e20</real>"),
         "lies beyond 4096 pixels"},
        {frame("<key>width</key><integer>4097</integer><key>height</key><integer>4</integer>"),
         "lies beyond 4096 pixels"},
    };
    int n = 0;
    for (const auto& [text, fault] : cases) {
        SCOPED_TRACE(fault);
        // A new name for each case, so no sheet is taken for an earlier one.
        std::string file = (dir / ("sheet" + std::to_string(n++) + ".plist")).string();
        if (!text.empty()) std::ofstream(file) << text;
        size_t before = h.logLines().size();
        EXPECT_FALSE(h.director().getSpriteFrameCache().addSpriteFramesWithFile(file));
        // Exactly one line for each failure; the test stops here otherwise, since back() below
        // would be some other message.
        ASSERT_EQ(h.logLines().size(), before + 1);
        EXPECT_NE(h.logLines().back().find(file), std::string::npos);
        EXPECT_NE(h.logLines().back().find(fault), std::string::npos) << h.logLines().back();
        EXPECT_EQ(h.director().getSpriteFrameCache().size(), 0u);
    }
    std::filesystem::remove_all(dir);
}

TEST(SpriteSheet, AMissingFrameIsAPlaceholderLoggedOnceAName) {
    test::EngineHarness h;
    // Lines logged while the harness was set up are left out of the comparison.
    size_t before = h.logLines().size();
    // Three sprites ask for the same name, yet only the first may log it; the other name below
    // gets a line of its own.
    for (int i = 0; i < 3; ++i) {
        auto sprite = Sprite::createWithSpriteFrameName("nowhere.png");
        EXPECT_TRUE(sprite->getTexture()->isPlaceholder());
    }
    Sprite::createWithSpriteFrameName("elsewhere.png");
    EXPECT_EQ(std::vector<std::string>(h.logLines().begin() + long(before), h.logLines().end()),
              (std::vector<std::string>{"missing sprite frame: nowhere.png",
                                        "missing sprite frame: elsewhere.png"}));
}
