// The promotion service's replies, whole (status line, headers, body), as a server on 127.0.0.1 sends them:
// the promotion record's, a NUL, the rating link's, a NUL, the icon's. "$SERVER" in them stands for the
// server's address, so that a record can name an icon on it. The launch's queries read them as the game
// does at start-up, and the icon the record names is downloaded and handed to the engine.

#include <mutex>
#include <string>

#include "FuzzEngine.h"
#include "FuzzGame.h"
#include "engine/Director.h"
#include "engine/render/TextureCache.h"
#include "game/native/GlobalV.h"
#include "game/screens/LaunchLayer.h"
#include "platform/GameTool.h"
#include "support/LocalHttpServer.h"

namespace {

std::string replaced(std::string text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// The three replies of the input at hand.
class Replies {
  public:
    void set(const std::vector<std::string_view>& parts, const std::string& server) {
        std::lock_guard lock(mutex_);
        for (size_t i = 0; i < 3; ++i)
            replies_[i] = replaced(std::string(i < parts.size() ? parts[i] : ""), "$SERVER", server);
    }
    void answer(const std::string& target, test::LocalHttpServer::Connection& connection) {
        size_t which = target.rfind("/api/promotin", 0) == 0       ? 0
                       : target.rfind("/api/getMarketUrl", 0) == 0 ? 1
                                                                   : 2;
        std::string reply;
        {
            std::lock_guard lock(mutex_);
            reply = replies_[which];
        }
        connection.send(reply);
    }

  private:
    std::mutex mutex_;
    std::string replies_[3];
};

struct Service {
    Replies replies;
    test::LocalHttpServer server{[this](const std::string& target, test::LocalHttpServer::Connection& c) {
        replies.answer(target, c);
    }};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Service service;
    static fuzz::FuzzGame game([](platform::Settings& s) { s.promoUrl = service.server.url(""); });
    // Made once, past its preloads; each input asks the service again as a launch does.
    static engine::Ptr<game::LaunchLayer> launch = game::LaunchLayer::create();
    service.replies.set(fuzz::splitAtNul(data, size, 3), service.server.url(""));
    auto& tool = platform::GameTool::getInstance();
    tool.reset();
    launch->loadPromoteAndRate();
    tool.waitForDownloads();
    game.advance(1 / 60.f);
    service.server.forgetTargets();
    // Each record names its icon's key; the cache would otherwise keep one picture per input.
    if (auto id = game::GlobalV.promoteMsg.find("proID");
        id != game::GlobalV.promoteMsg.end() && id->is_string())
        engine::Director::getInstance().getTextureCache().removeTextureForKey(id->get<std::string>());
    return 0;
}
