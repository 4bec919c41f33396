/*
 * Plays a promotion service for tests on top of LocalHttpServer. The constructor fills in default
 * replies that point back to the stub itself, and the setters replace them while it runs. Requests
 * are answered on the server's thread, so the replies are guarded by a mutex.
 */
#include "support/PromoStub.h"

#include "support/PngBytes.h"

namespace test {

namespace {
std::string pathOf(const std::string& target) {
    // Without a question mark find gives npos and the whole target is kept.
    return target.substr(0, target.find('?'));
}
}  // namespace

PromoStub::PromoStub()
    : server_([this](const std::string& target, LocalHttpServer::Connection& c) { answer(target, c); }) {
    std::string base = baseUrl();
    setPromotion(R"({"proID":"stub-promo-1","img":")" + base + R"(/icon.png"})");
    setRateUrl(base + "/rate");
    setIcon(pngBytes(96, 96));
}

void PromoStub::setPromotion(std::string json) {
    std::lock_guard lock(mutex_);
    promotion_ = std::move(json);
}

void PromoStub::setRateUrl(std::string url) {
    std::lock_guard lock(mutex_);
    rateUrl_ = std::move(url);
}

void PromoStub::setIcon(std::string bytes) {
    std::lock_guard lock(mutex_);
    icon_ = std::move(bytes);
}

void PromoStub::answer(const std::string& target, LocalHttpServer::Connection& c) {
    std::string path = pathOf(target);
    std::string promotion, rateUrl, icon;
    {
        // Copies under the lock and sends after it, so a slow client doesn't block a setter.
        std::lock_guard lock(mutex_);
        promotion = promotion_, rateUrl = rateUrl_, icon = icon_;
    }
    // Matched without the query, so /promotin?appId=x gets the page. Other paths get an empty 404.
    if (path == "/api/promotin") {
        c.send(LocalHttpServer::reply(200, promotion, "Content-Type: application/json\r\n"));
    } else if (path == "/api/getMarketUrl") {
        c.send(LocalHttpServer::reply(200, rateUrl));
    } else if (path == "/promotin") {
        c.send(LocalHttpServer::reply(200, "<html><body>promotion</body></html>",
                                      "Content-Type: text/html\r\n"));
    } else if (path == "/icon.png") {
        c.send(LocalHttpServer::reply(200, icon, "Content-Type: image/png\r\n"));
    } else {
        c.send(LocalHttpServer::reply(404, ""));
    }
}

}  // namespace test
