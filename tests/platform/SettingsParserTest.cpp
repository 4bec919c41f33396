#include <gtest/gtest.h>

#include <map>

#include "platform/SettingsParser.h"

using platform::SettingsParser;

namespace {

struct Env {
    std::map<std::string, std::string> vars;
    SettingsParser::Environment get() const {
        return [this](const char* name) -> const char* {
            auto it = vars.find(name);
            return it == vars.end() ? nullptr : it->second.c_str();
        };
    }
};

TEST(SettingsParserTest, DefaultsThenEnvironmentThenFlags) {
    Env env{{{"HOME", "/home/kid"}}};
    auto r = SettingsParser::parse({}, env.get());
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.settings.windowWidth, 1024);
    EXPECT_EQ(r.settings.dataDir, "/home/kid/.local/share/pupcare");
    EXPECT_FALSE(r.settings.ads);
    // The build's contact line, unless a flag or the variable names others or none ('').
    const std::string built = PUPCARE_DEFAULT_CONTACT;
    EXPECT_EQ(r.settings.contactLines, built.empty() ? std::vector<std::string>{} : std::vector{built});
    EXPECT_TRUE(SettingsParser::parse({"--contact", ""}, env.get()).settings.contactLines.empty());

    env.vars = {{"PUPCARE_WIDTH", "800"},      {"PUPCARE_LANGUAGE", "2"}, {"PUPCARE_ADS", "simulate"},
                {"PUPCARE_CONTACT", "a|b"},    {"XDG_DATA_HOME", "/xdg"}, {"PUPCARE_PLATFORM", "android"},
                {"PUPCARE_FULLSCREEN", "yes"}, {"PUPCARE_SEED", "7"}};
    r = SettingsParser::parse({}, env.get());
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.settings.windowWidth, 800);
    EXPECT_EQ(r.settings.language, "2");
    EXPECT_TRUE(r.settings.ads);
    EXPECT_TRUE(r.settings.fullscreen);
    EXPECT_EQ(r.settings.platform, "android");
    EXPECT_EQ(r.settings.contactLines, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(r.settings.dataDir, "/xdg/pupcare");
    EXPECT_EQ(r.settings.seed, 7u);

    r = SettingsParser::parse({"--seed", "4294967295", "--ads", "off", "--width", "640", "--language=3",
                               "--contact", "c", "--contact", "d", "--platform", "desktop", "--data-dir",
                               "/tmp/d", "--promo-url", "https://promo.test"},
                              env.get());
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.settings.windowWidth, 640);
    EXPECT_EQ(r.settings.windowHeight, 768);
    EXPECT_EQ(r.settings.language, "3");
    EXPECT_EQ(r.settings.platform, "");
    EXPECT_EQ(r.settings.contactLines, (std::vector<std::string>{"c", "d"}));
    EXPECT_EQ(r.settings.dataDir, "/tmp/d");
    EXPECT_EQ(r.settings.promoUrl, "https://promo.test");
    EXPECT_EQ(r.settings.seed, 4294967295u);
    EXPECT_FALSE(r.settings.ads);
    env.vars = {{"PUPCARE_CONTACT", ""}};
    EXPECT_TRUE(SettingsParser::parse({}, env.get()).settings.contactLines.empty());
    EXPECT_TRUE(SettingsParser::parse({"--ads=simulate"}, env.get()).settings.ads);
}

TEST(SettingsParserTest, ScriptImpliesHeadlessAndLeavesTheDataFolderToTheRun) {
    Env env{{{"HOME", "/home/kid"}}};
    Env simulated{{{"PUPCARE_ADS", "simulate"}}};
    auto r = SettingsParser::parse({"--script", "s.txt", "--shots", "out", "--no-ads"}, simulated.get());
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.settings.headless);
    EXPECT_EQ(r.settings.scriptPath, "s.txt");
    EXPECT_EQ(r.settings.shotsDir, "out");
    EXPECT_FALSE(r.settings.ads);
    EXPECT_EQ(r.settings.dataDir, "");
}

TEST(SettingsParserTest, AScriptInAWindowRunsOnTheRealClockFromAFreshFolderWithItsFrameTimes) {
    Env env{{{"HOME", "/home/kid"}, {"PUPCARE_RENDERER", "accelerated"}}};
    auto r = SettingsParser::parse(
        {"--script", "s.txt", "--window", "--renderer", "software", "--frame-stats", "f.csv"}, env.get());
    ASSERT_EQ(r.error, "");
    EXPECT_FALSE(r.settings.headless);
    EXPECT_EQ(r.settings.dataDir, "");
    EXPECT_EQ(r.settings.renderer, "software");
    EXPECT_EQ(r.settings.frameStatsPath, "f.csv");
}

TEST(SettingsParserTest, BadInputNamesWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        std::map<std::string, std::string> env;
        std::string error;
    } cases[] = {
        {{"--bogus"}, {}, "unknown option '--bogus'"},
        {{"extra"}, {}, "unknown option 'extra'"},
        {{"--width"}, {}, "--width needs a value (N)"},
        {{"--width", "0"}, {}, "--width: '0' is not a size"},
        {{"--height", "12px"}, {}, "--height: '12px' is not a size"},
        {{"--language", "4"}, {}, "--language: '4' is not 1, 2 or 3"},
        {{"--platform", "ios"}, {}, "--platform: 'ios' is not android or desktop"},
        {{"--promo-url", "file:///etc/passwd"}, {}, "is not an http or https address"},
        {{"--fullscreen=1"}, {}, "--fullscreen takes no value"},
        {{"--renderer", "gpu"}, {}, "--renderer: 'gpu' is not software or accelerated"},
        {{"--seed", "-1"}, {}, "--seed: '-1' is not a whole number"},
        {{"--minute-seconds", "0"}, {}, "--minute-seconds: '0' is not a whole number of seconds"},
        {{"--seed", "4294967296"}, {}, "--seed: '4294967296' is not a whole number"},
        {{"--picture-memory", "8"}, {}, "--picture-memory: '8' is not a whole number of megabytes"},
        {{}, {{"PUPCARE_SEED", "12s"}}, "PUPCARE_SEED: '12s' is not a whole number"},
        {{}, {{"PUPCARE_WIDTH", "wide"}}, "PUPCARE_WIDTH: 'wide' is not a size"},
        {{}, {{"PUPCARE_ADS", "on"}}, "PUPCARE_ADS: 'on' is not simulate or off"},
        {{"--ads", "yes"}, {}, "--ads: 'yes' is not simulate or off"},
    };
    for (auto& c : cases) {
        Env env{c.env};
        auto r = SettingsParser::parse(c.args, env.get());
        EXPECT_NE(r.error.find(c.error), std::string::npos) << "got: " << r.error;
    }
}

// A flag that gives the same setting makes an unusable variable harmless; another flag does not.
TEST(SettingsParserTest, AFlagOverridesAnUnusableVariable) {
    Env env{{{"HOME", "/home/kid"}, {"PUPCARE_WIDTH", "wide"}, {"PUPCARE_ADS", "maybe"}}};
    auto r = SettingsParser::parse({"--width", "640", "--no-ads"}, env.get());
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.settings.windowWidth, 640);
    EXPECT_FALSE(r.settings.ads);
    r = SettingsParser::parse({"--width", "640"}, env.get());
    EXPECT_EQ(r.error, "PUPCARE_ADS: 'maybe' is not simulate or off");
}

TEST(SettingsParserTest, HelpListsEveryFlagAndVariable) {
    Env env;
    EXPECT_TRUE(SettingsParser::parse({"--width", "10", "--help", "--bogus"}, env.get()).help);
    EXPECT_TRUE(SettingsParser::parse({"--version", "--bogus"}, env.get()).version);
    std::string usage = SettingsParser::usage();
    for (const char* word :
         {"--width",    "--height",     "--fullscreen",     "--language",      "--platform",
          "--data-dir", "--promo-url",  "--social-url",     "--ads",           "--no-ads",
          "--seed",     "PUPCARE_SEED", "--minute-seconds", "--headless",      "--verbose",
          "--script",   "--shots",      "PUPCARE_LANGUAGE", "--help",          "--version",
          "--window",   "--renderer",   "--frame-stats",    "--picture-memory"})
        EXPECT_NE(usage.find(word), std::string::npos) << word;
}

}  // namespace
