/*
 * Feeds known timings to FrameStats and checks the summary and the CSV rows made from them, then
 * the refusal to open an unwritable path. The recorder is released before the CSV is read back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/FrameStats.h"
#include "support/EngineHarness.h"

using namespace engine;

namespace {

TEST(FrameStats, EachFrameIsARowAndTheSummaryTellsTheSlowOnesAndTheFirst) {
    test::EngineHarness h;
    const auto path = std::filesystem::temp_directory_path() / "pupcare-frame-stats-test.csv";
    auto stats = FrameStats::open(path.string());
    ASSERT_NE(stats, nullptr);
    // The first frame 30 ms, then 98 of 2 ms and one of 18 ms drawn and presented.
    stats->add({0.030, 0, 0});
    for (int i = 0; i < 98; ++i) stats->add({0.001, 0.0005, 0.0005});
    stats->add({0.001, 0.016, 0.001});
    h.frame();  // the Director's own tick reaches it too: 101 frames
    auto s = stats->summary();
    EXPECT_EQ(s.frames, 101u);
    // With the harness's own frame short, only 30 and 18 ms exceed 2 among the 101 totals, so the
    // middle one is 2 and the 100th in rising order is 18.
    EXPECT_NEAR(s.medianMs, 2, 1e-9);
    EXPECT_NEAR(s.p99Ms, 18, 1e-9);
    EXPECT_NEAR(s.worstMs, 30, 1e-9);
    EXPECT_EQ(s.worstFrame, 1u);
    EXPECT_EQ(s.overBudget, 2u);
    EXPECT_EQ(s.overLate, 1u);
    EXPECT_TRUE(s.firstOverBudget);
    EXPECT_NE(s.text().find("over 16.7 ms: 2, over 20 ms: 1 (the first frame"), std::string::npos)
        << s.text();
    // Released first so that its rows are written out before the file is read.
    stats.reset();
    std::ifstream in(path);
    std::string header, first, line;
    std::getline(in, header);
    std::getline(in, first);
    EXPECT_EQ(header, "frame,tick_ms,draw_ms,present_ms,total_ms");
    EXPECT_EQ(first, "1,30.000,0.000,0.000,30.000");
    // The first row is already read above, so 100 more make 101.
    int rows = 1;
    while (std::getline(in, line)) ++rows;
    EXPECT_EQ(rows, 101);
    std::filesystem::remove(path);
}

TEST(FrameStats, AFileThatCannotBeWrittenIsALogLine) {
    test::EngineHarness h;
    EXPECT_EQ(FrameStats::open("/no/such/folder/frames.csv"), nullptr);
    EXPECT_TRUE(h.logged("cannot write the frame times to /no/such/folder/frames.csv"));
}

}  // namespace
