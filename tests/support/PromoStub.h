#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "support/LocalHttpServer.h"

namespace test {

// The promotion service for tests, on 127.0.0.1: the three endpoint paths and the promotion icon, each
// answering what the test sets. Point the game at it with `settings().promoUrl = stub.baseUrl()`.
class PromoStub {
  public:
    PromoStub();

    std::string baseUrl() const { return server_.url(""); }
    // Request targets seen so far, in order.
    std::vector<std::string> targets() const { return server_.targets(); }

    // What the endpoints answer; an empty text answers an empty body. By default a record whose icon
    // is "/icon.png" of this stub, a rating link on it and a 96 x 96 PNG header.
    void setPromotion(std::string json);
    void setRateUrl(std::string url);
    void setIcon(std::string bytes);

  private:
    void answer(const std::string& target, LocalHttpServer::Connection& connection);

    std::mutex mutex_;
    std::string promotion_;
    std::string rateUrl_;
    std::string icon_;
    LocalHttpServer server_;
};

}  // namespace test
