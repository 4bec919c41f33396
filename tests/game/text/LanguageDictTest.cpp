#include "game/text/LanguageDict.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using game::LanguageDict;

TEST(LanguageDict, GatePromptsReadExactlyInEachLanguage) {
    struct Case {
        const char* language;
        size_t entry;  // 0 up, 1 down, 2 left, 3 right
        std::string text;
    };
    const Case cases[] = {
        {"1", 0, "为了确认你是家长\n请用一根手指向上滑动"},
        {"1", 1, "为了确认你是家长\n请用一根手指向下滑动"},
        {"1", 2, "为了确认你是家长\n请用一根手指向左滑动"},
        {"1", 3, "为了确认你是家长\n请用一根手指向右滑动"},
        {"2", 0, "為了確認你是家長\n請用一根手指向上滑動"},
        {"2", 1, "為了確認你是家長\n請用一根手指向下滑動"},
        {"2", 2, "為了確認你是家長\n請用一根手指向左滑動"},
        {"2", 3, "為了確認你是家長\n請用一根手指向右滑動"},
        {"3", 0, "For confirm you are the parents\nSlide a finger up"},
        {"3", 1, "For confirm you are the parents\nSlide a finger down"},
        {"3", 2, "For confirm you are the parents\nSlide a finger to the left"},
        {"3", 3, "For confirm you are the parents\nSlide a finger to the right"},
        {"9", 1, "For confirm you are the parents\nSlide a finger down"},
        {"", 3, "For confirm you are the parents\nSlide a finger to the right"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("language \"") + c.language + "\" entry " + std::to_string(c.entry));
        LanguageDict::load(c.language, {});
        ASSERT_EQ(LanguageDict::ParentControlTips.size(), 4u);
        EXPECT_EQ(LanguageDict::ParentControlTips[c.entry].name, c.text);
    }
}

TEST(LanguageDict, FiveAboutParagraphsEndingWithTheContactLinesOfTheSettings) {
    const std::vector<std::string> contact = {"Web: pupcare.example", "Microblog: pupcare",
                                              "E-mail: hello@pupcare.example", "Tel: 000"};
    struct Case {
        const char* language;
        std::string heading;
        std::vector<std::string> listed;
    };
    const Case cases[] = {
        {"1", "联系我们：", contact},
        {"2", "聯絡我們：", {contact[2]}},
        {"3", "Write to us:", {contact[2]}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        LanguageDict::load(c.language, contact);
        ASSERT_EQ(LanguageDict::ParentAbout.size(), 5u);
        for (const std::string& paragraph : LanguageDict::ParentAbout)
            EXPECT_NE(paragraph.find('\n'), std::string::npos) << paragraph;
        std::string last = c.heading;
        for (const std::string& line : c.listed) last += "\n" + line;
        EXPECT_EQ(LanguageDict::ParentAbout.back(), last);
    }
    EXPECT_NE(LanguageDict::ParentAbout[1].find("Tallowfox"), std::string::npos);
}

TEST(LanguageDict, WithoutAContactLineToListTheContactParagraphIsEmptyHeadingAndAll) {
    const struct {
        const char* language;
        std::vector<std::string> lines;
    } cases[] = {{"1", {}}, {"2", {}}, {"3", {}}, {"2", {"Tel: 000"}}, {"3", {"Web: pupcare.example"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        LanguageDict::load(c.language, c.lines);
        ASSERT_EQ(LanguageDict::ParentAbout.size(), 5u);
        EXPECT_EQ(LanguageDict::ParentAbout.back(), "");
    }
}
