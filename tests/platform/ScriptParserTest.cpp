#include <gtest/gtest.h>

#include "platform/script/ScriptParser.h"

using platform::ScriptOp;
using platform::ScriptParser;

namespace {

TEST(ScriptParserTest, ReadsEveryCommandWithItsArguments) {
    auto r = ScriptParser::parse(R"(# a whole scenario
wait 5.5
tap 512 384   # the start button
drag 10 20 30 40 0.5
hold 1 2 3
down 1 2
move 3 4
up 5 6
cancel
back
background
foreground
native {"functionName":"onAdClosed","args":[1]}
answer-gate
shot home-1   # after the start
log the#stays in the message # but this is a comment
expect-top MainLayer
expect-log MainLayer:clickBtnStart
expect-no-log error
expect-sound btn_click.mp3
expect-no-sound bark.mp3
expect-call showBanner
expect-no-call rateUs
)");
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.lines.size(), 22u);
    EXPECT_EQ(r.lines[0].number, 2);
    EXPECT_EQ(r.lines[0].op, ScriptOp::Wait);
    EXPECT_EQ(r.lines[0].numbers, std::vector<float>{5.5f});
    EXPECT_EQ(r.lines[1].numbers, (std::vector<float>{512, 384}));
    EXPECT_EQ(r.lines[2].numbers, (std::vector<float>{10, 20, 30, 40, 0.5f}));
    EXPECT_EQ(r.lines[7].op, ScriptOp::Cancel);
    EXPECT_EQ(r.lines[11].op, ScriptOp::Native);
    EXPECT_EQ(r.lines[11].text, R"({"functionName":"onAdClosed","args":[1]})");
    EXPECT_EQ(r.lines[12].op, ScriptOp::AnswerGate);
    EXPECT_FALSE(r.lines[12].isCheck());
    EXPECT_EQ(r.lines[13].text, "home-1");
    EXPECT_EQ(r.lines[14].text, "the#stays in the message");
    EXPECT_EQ(r.lines[15].op, ScriptOp::ExpectTop);
    EXPECT_FALSE(r.lines[14].isCheck());
    EXPECT_TRUE(r.lines[15].isCheck());
    EXPECT_EQ(r.lines[21].op, ScriptOp::ExpectNoCall);
    EXPECT_EQ(r.lines[21].text, "rateUs");
}

TEST(ScriptParserTest, MalformedLineIsNamedByNumber) {
    struct Case {
        const char* script;
        const char* error;
    } cases[] = {
        {"wait 1\njump 3", "line 2: unknown command 'jump'"},
        {"tap 1", "line 1: expected tap X Y"},
        {"tap 1 2 3", "line 1: expected tap X Y"},
        {"\n\nwait soon", "line 3: 'soon' is not a number"},
        {"wait -1", "line 1: negative time"},
        {"drag 1 2 3 4 -0.1", "line 1: negative time"},
        {"wait nan", "line 1: 'nan' is not a number"},
        {"tap 1e999 2", "line 1: '1e999' is not a number"},
        {"shot", "line 1: missing text: shot NAME"},
        {"shot ../../etc/passwd", "line 1: shot: '../../etc/passwd' is not a plain file name"},
        {"shot .hidden", "is not a plain file name"},
        {"native {broken", "line 1: native: not JSON"},
        {"expect-top", "line 1: missing text"},
        {"cancel now", "line 1: 'now' is not a number"},
        {"answer-gate 4", "line 1: expected answer-gate"},
        // Longer than a day of virtual time is a slip, however it would overflow a frame count.
        {"wait 86400.5", "line 1: time beyond 24 h (86400 s): wait S"},
        {"wait 1e20", "line 1: time beyond 24 h"},
        {"hold 1 1 1e30", "line 1: time beyond 24 h"},
        {"drag 1 2 3 4 1e20", "line 1: time beyond 24 h"},
        {"wait 1e9", "line 1: time beyond 24 h"},
    };
    for (auto& c : cases) {
        auto r = ScriptParser::parse(c.script);
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.script << " -> " << r.error;
        EXPECT_TRUE(r.lines.empty());
    }
}

// A comment may follow any command, a # inside native JSON or within a word stays, and a byte-order
// mark before the first line is skipped.
TEST(ScriptParserTest, TrailingCommentsAndAByteOrderMark) {
    auto r = ScriptParser::parse(
        "\xEF\xBB\xBFwait 86400\n"
        "native {\"fun\":\"a #1\"} # comment\n"
        "native {\"fun\":\"b\"}#not a comment is broken JSON\n");
    EXPECT_EQ(r.error, "line 3: native: not JSON: {\"fun\":\"b\"}#not a comment is broken JSON");
    r = ScriptParser::parse(
        "\xEF\xBB\xBFwait 86400 # a day\n"
        "native {\"fun\":\"a #1\"} # comment\n"
        "expect-top MainLayer\t# the home screen\n"
        "expect-log clicked#3 # the third\n"
        "back # and out\n");
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.lines.size(), 5u);
    EXPECT_EQ(r.lines[0].numbers, std::vector<float>{86400});
    EXPECT_EQ(r.lines[1].text, R"({"fun":"a #1"})");
    EXPECT_EQ(r.lines[2].text, "MainLayer");
    EXPECT_EQ(r.lines[3].text, "clicked#3");
    EXPECT_EQ(r.lines[4].op, ScriptOp::Back);
}

}  // namespace
