#include "support/PromoStub.h"

namespace test {

namespace {
std::string pngHeader(unsigned char size) {
    const unsigned char head[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0,    0, 0, 13, 'I', 'H', 'D',
                                  'R',  0,   0,   0,   size, 0,    0,    0,    size, 8, 6, 0,  0,   0};
    return std::string(reinterpret_cast<const char*>(head), sizeof head);
}

std::string pathOf(const std::string& target) {
    return target.substr(0, target.find('?'));
}
}  // namespace

PromoStub::PromoStub()
    : server_([this](const std::string& target, LocalHttpServer::Connection& c) { answer(target, c); }) {
    std::string base = baseUrl();
    setPromotion(R"({"proID":"stub-promo-1","img":")" + base + R"(/icon.png"})");
    setRateUrl(base + "/rate");
    setIcon(pngHeader(96));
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
        std::lock_guard lock(mutex_);
        promotion = promotion_, rateUrl = rateUrl_, icon = icon_;
    }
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
