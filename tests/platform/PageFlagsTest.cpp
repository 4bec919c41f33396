#include "platform/PageFlags.h"

#include <gtest/gtest.h>

#include "platform/SettingsParser.h"
#include "support/EngineHarness.h"

using platform::PageFlags;
using Flags = std::vector<std::string>;

// A shared link sets only what a child's page needs; whom parents trust comes from the installed
// configuration, each refusal a line.
TEST(PageFlags, TheAddressSetsOnlyTheChildsPageAndTheConfigurationTheRest) {
    test::EngineHarness h;
    EXPECT_EQ(PageFlags::fromAddress({"--language=2", "--seed=7", "--minute-seconds=1",
                                      "--contact=evil@example.org", "--promo-url=https://evil.example",
                                      "--social-url=https://evil.example", "--ads=simulate",
                                      "--platform=android", "--no-ads", "language=3"}),
              (Flags{"--language=2", "--seed=7", "--minute-seconds=1"}));
    for (const char* refused : {"--contact=evil@example.org", "--promo-url=https://evil.example",
                                "--ads=simulate", "--platform=android", "--no-ads", "language=3"})
        EXPECT_TRUE(
            h.logged(std::string("pupcare: the page's address may not set ") + refused + ": left out"))
            << refused;

    const Flags installed = PageFlags::fromConfig(
        R"({"promo-url": "https://promo.example", "contact": ["a@example.org", "b"], "platform": "android",
            "language": "3", "seed": 4, "ads": "simulate"})");
    EXPECT_EQ(installed, (Flags{"--ads=simulate", "--contact=a@example.org", "--contact=b",
                                "--platform=android", "--promo-url=https://promo.example"}));
    EXPECT_TRUE(h.logged("pupcare: the installed configuration may not set language: left out"));
    EXPECT_TRUE(h.logged("pupcare: the installed configuration may not set seed: left out"));
    EXPECT_EQ(PageFlags::fromConfig(R"({"contact": []})"), (Flags{"--contact="}));
    EXPECT_TRUE(PageFlags::fromConfig("").empty());
    EXPECT_TRUE(PageFlags::fromConfig("[1]").empty());
    EXPECT_TRUE(h.logged("pupcare: the installed configuration is no JSON object: left out"));

    // Together as the page parses them: the configuration's settings, the address's language.
    Flags both = installed;
    for (const auto& flag : PageFlags::fromAddress({"--language=2", "--contact=evil"})) both.push_back(flag);
    auto parsed = platform::SettingsParser::parse(both, [](const char*) -> const char* { return nullptr; });
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.settings.contactLines, (Flags{"a@example.org", "b"}));
    EXPECT_EQ(parsed.settings.promoUrl, "https://promo.example");
    EXPECT_EQ(parsed.settings.language, "2");
}
