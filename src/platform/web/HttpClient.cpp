// The browser's GET: fetch, from web_platform.js, with the same caps and checks as the desktop's. The
// browser follows redirects itself (to http and https only, up to its own limit) and has no separate
// connect timeout: the whole request gets the whole-request timeout.
#include "platform/HttpClient.h"

#include <emscripten.h>

#include <algorithm>
#include <map>
#include <utility>

#include "engine/Director.h"

extern "C" {
int pupcare_is_web_address(const char* url);
void pupcare_fetch(int id, const char* url, int timeoutMs, int maxBytes);
}

namespace platform {

namespace {
struct Pending {
    HttpClient::Done done;
    const std::atomic<bool>* abort;
};
std::map<int, Pending>& pending() {
    static std::map<int, Pending> requests;
    return requests;
}

// A request's end reaches its caller at the next frame, never from inside the call.
void handOver(HttpClient::Done done, HttpClient::Result result) {
    engine::Director::getInstance().runOnEngineThread(
        [done = std::move(done), result = std::move(result)]() mutable { done(std::move(result)); });
}
}  // namespace

bool HttpClient::hasWebScheme(const std::string& url) {
    return pupcare_is_web_address(url.c_str()) != 0;
}

void HttpClient::request(const std::string& url, const Limits& limits, Done done) {
    if (!hasWebScheme(url)) return handOver(std::move(done), {false, {}, "not an http or https address"});
    if (limits.totalTimeout.count() <= 0) return handOver(std::move(done), {false, {}, "no time left"});
    static int nextId = 0;
    int id = ++nextId;
    pending()[id] = {std::move(done), limits.abort};
    pupcare_fetch(id, url.c_str(), int(std::max<long>(1, long(limits.totalTimeout.count()))),
                  int(limits.maxBytes));
}

}  // namespace platform

// The page's script reports a request's end here: the body (ok) or why not.
extern "C" EMSCRIPTEN_KEEPALIVE void pupcare_fetch_done(int id, int ok, const char* data, int length,
                                                        const char* error) {
    auto it = platform::pending().find(id);
    if (it == platform::pending().end()) return;
    platform::Pending request = std::move(it->second);
    platform::pending().erase(it);
    platform::HttpClient::Result result;
    if (request.abort && request.abort->load()) {
        result.error = "given up";
    } else if (ok) {
        result.ok = true;
        result.body.assign(data, size_t(length));
    } else {
        result.error = error ? error : "failed";
    }
    platform::handOver(std::move(request.done), std::move(result));
}
