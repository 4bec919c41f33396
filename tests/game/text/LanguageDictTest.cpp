/*
 * Checks the texts that LanguageDict holds after load: the gate prompt built from four stroke
 * numbers, and the paragraphs of ParentAbout. Both are read through the class itself, so what they
 * return depends on the latest load, and each case loads its own language before it looks. The
 * contact lines handed to load come back in the last paragraph, filtered by language.
 */
#include "game/text/LanguageDict.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using game::LanguageDict;

TEST(LanguageDict, GatePromptsNameTheFourStrokesInEachLanguage) {
    struct Case {
        const char* language;
        std::array<int, 4> ways;  // 1 up, 2 down, 3 left, 4 right
        std::string text;
    };
    // The four numbers fill the sentence in order, so {2, 3, 1, 4} under "3" reads down, left, up,
    // right. Strokes may repeat, and a code without a dictionary of its own, such as "9", is
    // expected in English.
    const Case cases[] = {
        {"1", {1, 2, 3, 4}, "为了证明你是大人：\n请用一根手指先向上滑，再向下滑，\n然后向左滑，最后向右滑。"},
        {"1", {4, 4, 4, 4}, "为了证明你是大人：\n请用一根手指先向右滑，再向右滑，\n然后向右滑，最后向右滑。"},
        {"2", {2, 3, 4, 1}, "為了證明你是大人：\n請用一根手指先向下滑，再向左滑，\n然後向右滑，最後向上滑。"},
        {"3",
         {2, 3, 1, 4},
         "To show you are a grown-up:\nSlide a finger down, then left,\nthen up, then right."},
        {"3",
         {4, 1, 2, 3},
         "To show you are a grown-up:\nSlide a finger right, then up,\nthen down, then left."},
        {"9", {1, 1, 1, 1}, "To show you are a grown-up:\nSlide a finger up, then up,\nthen up, then up."},
        {"",
         {3, 3, 4, 4},
         "To show you are a grown-up:\nSlide a finger left, then left,\nthen right, then right."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("language \"") + c.language + "\"");
        LanguageDict::load(c.language, {});
        EXPECT_EQ(LanguageDict::gatePrompt(c.ways), c.text);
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
    // Language "1" lists the contact lines in the order given; "2" and "3" keep just the e-mail
    // line, contact[2].
    const Case cases[] = {
        {"1", "联系我们：", contact},
        {"2", "聯絡我們：", {contact[2]}},
        {"3", "Write to us:", {contact[2]}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        LanguageDict::load(c.language, contact);
        // Stops the test on a wrong size, since back() and the index below need filled paragraphs.
        ASSERT_EQ(LanguageDict::ParentAbout.size(), 5u);
        for (const std::string& paragraph : LanguageDict::ParentAbout)
            EXPECT_NE(paragraph.find('\n'), std::string::npos) << paragraph;
        // The line break goes before each contact line, so the expected paragraph has none at its
        // end.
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
    // The last two cases do pass a line, but not one their language lists, so the heading goes as
    // well. The paragraph stays as an empty string, which keeps the size at five.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        LanguageDict::load(c.language, c.lines);
        ASSERT_EQ(LanguageDict::ParentAbout.size(), 5u);
        EXPECT_EQ(LanguageDict::ParentAbout.back(), "");
    }
}
