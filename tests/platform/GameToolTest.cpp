#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "engine/render/TextureCache.h"
#include "platform/GameTool.h"
#include "support/EngineHarness.h"
#include "support/LocalHttpServer.h"
#include "support/PngBytes.h"

using platform::GameTool;
using test::LocalHttpServer;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

namespace {

// Routes of one test server: each failure the tool must survive has its own path.
void serveRoutes(const std::string& target, LocalHttpServer::Connection& c) {
    // The query string is part of the target, so it has to arrive unchanged to match; otherwise
    // the last branch answers 404.
    if (target == "/ok?x=1") {
        c.send(LocalHttpServer::reply(200, R"({"proID":"p1"})"));
    } else if (target.rfind("/hop", 0) == 0) {
        // /hopN redirects N more times, then answers.
        int left = std::stoi(target.substr(4));
        // /hop3 leads to /hop2, /hop1 and /hop0, which answers: three redirects. /hop4 needs four.
        c.send(left == 0
                   ? LocalHttpServer::reply(200, "arrived")
                   : LocalHttpServer::reply(302, "", "Location: /hop" + std::to_string(left - 1) + "\r\n"));
    } else if (target == "/to-ftp") {
        c.send(LocalHttpServer::reply(302, "", "Location: ftp://127.0.0.1/file\r\n"));
    } else if (target == "/to-file") {
        c.send(LocalHttpServer::reply(302, "", "Location: file:///etc/passwd\r\n"));
    } else if (target == "/big") {
        // 65537 bytes, one more than /cap sends, so the two routes together pin the limit to the
        // byte.
        c.send(LocalHttpServer::reply(200, std::string(64 * 1024 + 1, 'x')));
    } else if (target == "/cap") {
        c.send(LocalHttpServer::reply(200, std::string(64 * 1024, 'x')));
    } else if (target == "/endless") {
        // No length: the body goes on until the client hangs up.
        c.send("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
        std::string chunk(4096, 'y');
        // send returns false once the client has gone, which is what ends this loop and lets the
        // handler return.
        while (c.send(chunk)) {
        }
    } else if (target == "/silent") {
        // Leaves the request unanswered, so the client's own time limit has to end the wait.
        c.hold();
    } else {
        c.send(LocalHttpServer::reply(404, "no such page"));
    }
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A tiny but real PNG header: 3 x 2 pixels, or as wide and high as asked.

}  // namespace

TEST(GameToolGetString, ReturnsTheBodyOfASuccessfulReply) {
    LocalHttpServer server(serveRoutes);
    GameTool tool;
    EXPECT_EQ(tool.getString(server.url("/ok?x=1")), R"({"proID":"p1"})");
    EXPECT_EQ(tool.getString(server.url("/hop3")), "arrived");  // three redirects are allowed
    EXPECT_EQ(tool.getString(server.url("/cap")).size(), 64u * 1024u);
}

TEST(GameToolGetString, AnswersEmptyOnEveryFailure) {
    LocalHttpServer server(serveRoutes);
    // reachesServer separates failures of a reply from addresses that have to be turned down
    // before any request goes out.
    struct Case {
        std::string url;
        bool reachesServer;
    };
    const Case cases[] = {
        {server.url("/missing"), true},   // an error status
        {server.url("/hop4"), true},      // one redirect too many
        {server.url("/to-ftp"), true},    // a redirect to another scheme
        {server.url("/to-file"), true},   // a redirect to a local file
        {server.url("/big"), true},       // a length over the cap
        {server.url("/endless"), true},   // a body without end, cut at the cap
        {"ftp://127.0.0.1/file", false},  // not a web address
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"appId=pupcare&channel=", false},  // offline: no host configured
        {"", false},
    };
    for (const Case& c : cases) {
        // With a new log and a new tool for each case, an earlier failure's line cannot satisfy
        // the log check, and time spent on one address does not shorten the budget of the next.
        test::EngineHarness h;  // collects the log
        GameTool tool;
        // targets() grows with the requests received. /hop4 adds several, so the check below asks
        // for more than before, not for exactly one more.
        size_t before = server.targets().size();
        EXPECT_EQ(tool.getString(c.url), "") << c.url;
        EXPECT_EQ(server.targets().size() > before, c.reachesServer) << c.url;
        EXPECT_TRUE(h.logged("GameTool:getString failed")) << c.url;
    }
}

TEST(GameToolGetString, NothingListeningFailsAtOnce) {
    std::string url;
    {
        // Leaving the block destroys the server, so url names a port that was in use a moment ago
        // and has no listener now.
        LocalHttpServer gone([](const std::string&, LocalHttpServer::Connection&) {});
        url = gone.url("/api/promotin?appId=pupcare");
    }
    GameTool tool;
    auto start = Clock::now();
    EXPECT_EQ(tool.getString(url), "");
    EXPECT_LT(secondsSince(start), 1.0);
}

TEST(GameToolGetString, AnUnansweredServiceCostsTheLaunchNoMoreThanTheBudget) {
    LocalHttpServer server(serveRoutes);
    GameTool tool;  // the real three-second budget
    auto start = Clock::now();
    EXPECT_EQ(tool.getString(server.url("/silent")), "");  // the promotion query
    // The same address succeeds with time in hand, as the first test shows. A separate budget for
    // each call would return the body here.
    EXPECT_EQ(tool.getString(server.url("/ok?x=1")), "");  // the rate query: nothing left for it
    double waited = secondsSince(start);
    EXPECT_GE(waited, 2.5);
    EXPECT_LT(waited, 4.0);
    EXPECT_LE(tool.budgetLeft().count(), 0);
}

TEST(GameToolGetString, TheSecondQueryGetsWhatIsLeftOfTheBudget) {
    LocalHttpServer server([](const std::string& target, LocalHttpServer::Connection& c) {
        if (target == "/slow") {
            std::this_thread::sleep_for(milliseconds(400));
            c.send(LocalHttpServer::reply(200, "late"));
        } else {
            c.hold();
        }
    });
    GameTool::Limits limits;
    // /slow takes about 400 ms of the 1000, which leaves about 600 for /silent, so the two calls
    // together end near 1.0 s.
    limits.queryBudget = milliseconds(1000);
    GameTool tool(limits);
    auto start = Clock::now();
    EXPECT_EQ(tool.getString(server.url("/slow")), "late");
    EXPECT_EQ(tool.getString(server.url("/silent")), "");
    double waited = secondsSince(start);
    EXPECT_GE(waited, 0.9);
    EXPECT_LT(waited, 1.8);

    // The next run starts with the whole budget again.
    EXPECT_EQ(tool.getString(server.url("/slow")), "");
    tool.reset();
    EXPECT_EQ(tool.getString(server.url("/slow")), "late");
}

// A window's launch asks without waiting: the reply, or "" once the budget is spent, comes at the first
// frame after it arrives, and a query asked before a reset spends nothing of the next run's budget.
TEST(GameToolGetString, RepliesAtLaterFramesComeOffTheEngineThreadWithinTheBudget) {
    test::EngineHarness h;
    LocalHttpServer server([](const std::string& target, LocalHttpServer::Connection& c) {
        if (target == "/slow") {
            std::this_thread::sleep_for(milliseconds(300));
            c.send(LocalHttpServer::reply(200, "late"));
        } else {
            c.hold();
        }
    });
    GameTool::Limits limits;
    limits.queryBudget = milliseconds(800);
    GameTool tool(limits);
    tool.repliesAtLaterFrames(true);
    std::optional<std::string> promotion, rate;
    tool.getString(server.url("/slow"), [&](const std::string& body) {
        promotion = body;
        tool.getString(server.url("/silent"), [&](const std::string& body) { rate = body; });
    });
    EXPECT_FALSE(promotion);  // the server waits 300 ms before it answers
    tool.waitForDownloads();
    EXPECT_FALSE(promotion);  // handed over on the engine thread, at its next frame
    h.frame();
    EXPECT_EQ(promotion, "late");
    tool.waitForDownloads();
    h.frame();
    EXPECT_EQ(rate, "");
    EXPECT_LE(tool.budgetLeft().count(), 0);
    EXPECT_TRUE(h.logged("GameTool:getString failed"));

    tool.reset();
    tool.getString(server.url("/slow"), [&](const std::string& body) { promotion = body; });
    promotion.reset();
    tool.reset();
    h.frame();
    EXPECT_FALSE(promotion);
    EXPECT_EQ(tool.budgetLeft(), limits.queryBudget);
}

TEST(GameToolUrlEncode, EncodesEverythingButUnreservedCharacters) {
    const std::pair<std::string, std::string> cases[] = {
        {"pupcare", "pupcare"},
        {"a-b.c_d~e", "a-b.c_d~e"},
        {"a b&c=d?e#f", "a%20b%26c%3Dd%3Fe%23f"},
        {"100%", "100%25"},
        {"/x+y", "%2Fx%2By"},
        {"\xe4\xb8\xad", "%E4%B8%AD"},
        {"", ""},
    };
    // Encoding goes byte by byte: the three UTF-8 bytes e4 b8 ad of a single character become
    // three escapes, %E4%B8%AD. A space becomes %20, not a plus sign, and a real plus becomes %2B.
    for (const auto& [in, out] : cases) EXPECT_EQ(GameTool::urlEncode(in), out) << in;
}

TEST(GameToolGetHeadForURL, PutsADownloadedPictureInTheTextureCacheOnTheEngineThread) {
    test::EngineHarness h;
    LocalHttpServer server([](const std::string& target, LocalHttpServer::Connection& c) {
        if (target == "/icon.png")
            c.send(LocalHttpServer::reply(200, test::pngBytes(3, 2), "Content-Type: image/png\r\n"));
        if (target == "/page.html") c.send(LocalHttpServer::reply(200, "<html></html>"));
        if (target == "/huge.png")
            c.send(LocalHttpServer::reply(200, test::pngBytes(3, 2) + std::string(2 << 20, '\0')));
        // Small on the wire, but a decoder would set aside 8000 x 8000 pixels for it.
        if (target == "/vast.png")
            c.send(LocalHttpServer::reply(
                200, test::with32At(test::with32At(test::pngBytes(1, 1), test::kPngWidthAt, 8000),
                                    test::kPngHeightAt, 8000)));
        // One pixel past the limit, and in width alone, while /largest.png sits exactly on 2048
        // both ways and has to be accepted.
        if (target == "/wide.png") c.send(LocalHttpServer::reply(200, test::pngBytes(2049, 2)));
        // 486 bytes whose data chunk claims 2 GB: a decoder would read on long after the file ends.
        if (target == "/endless.png")
            c.send(LocalHttpServer::reply(
                200, test::with32At(test::pngBytes(48, 40), test::kPngDataLengthAt, 0x7fffffff)));
        if (target == "/largest.png") c.send(LocalHttpServer::reply(200, test::pngBytes(2048, 2048)));
    });
    auto& cache = h.director().getTextureCache();
    GameTool tool;
    tool.getHeadForURL("promo-1", "", server.url("/icon.png"));
    tool.getHeadForURL("promo-2", "", server.url("/page.html"));
    tool.getHeadForURL("promo-3", "", server.url("/huge.png"));
    tool.getHeadForURL("promo-4", "", server.url("/vast.png"));
    tool.getHeadForURL("promo-5", "", server.url("/wide.png"));
    tool.getHeadForURL("promo-6", "", server.url("/largest.png"));
    tool.getHeadForURL("promo-7", "", server.url("/endless.png"));
    // Needed before the null check below, which would otherwise pass merely because the download
    // had not finished.
    tool.waitForDownloads();
    // Nothing reaches the cache off the engine thread.
    EXPECT_EQ(cache.getTextureForKey("promo-1"), nullptr);
    // One engine frame, in which the waiting results are handled; without it the next lookup would
    // still find null.
    h.frame();
    ASSERT_NE(cache.getTextureForKey("promo-1"), nullptr);
    EXPECT_EQ(cache.getTextureForKey("promo-1")->getContentSize(), engine::Size(3, 2));
    EXPECT_EQ(cache.getTextureForKey("promo-2"), nullptr);
    EXPECT_TRUE(h.logged("GameTool:getHeadForURL dropped, not a picture: " + server.url("/page.html")));
    EXPECT_EQ(cache.getTextureForKey("promo-3"), nullptr);
    EXPECT_TRUE(h.logged("GameTool:getHeadForURL failed: reply larger than"));
    EXPECT_EQ(cache.getTextureForKey("promo-4"), nullptr);
    EXPECT_TRUE(
        h.logged("GameTool:getHeadForURL dropped, larger than 2048 x 2048: " + server.url("/vast.png")));
    EXPECT_EQ(cache.getTextureForKey("promo-5"), nullptr);
    EXPECT_NE(cache.getTextureForKey("promo-6"), nullptr);
    EXPECT_EQ(cache.getTextureForKey("promo-7"), nullptr);
    EXPECT_TRUE(
        h.logged("GameTool:getHeadForURL dropped, not a picture (its chunks do not end within the file): " +
                 server.url("/endless.png")));
}

TEST(GameToolGetHeadForURL, ClosingTheToolGivesUpADownloadInFlight) {
    test::EngineHarness h;
    LocalHttpServer server([](const std::string&, LocalHttpServer::Connection& c) { c.hold(); });
    auto start = Clock::now();
    {
        // Declared after the server and in a block of its own, so the tool is destroyed first,
        // while the server still holds the connection, and the measured time includes its
        // destructor.
        GameTool tool;
        tool.getHeadForURL("promo", "", server.url("/slow.png"));
        // Gives the download time to start, so that the destructor meets one in progress.
        std::this_thread::sleep_for(milliseconds(100));
    }
    EXPECT_LT(secondsSince(start), 3.0);  // not the ten seconds a download may take
}
