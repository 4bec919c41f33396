#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace test {

// A tiny HTTP server on 127.0.0.1 (a free port) for tests: one thread, one connection at a time, the
// connection closed after each reply. The handler gets the request target and writes the raw reply;
// it may also hold the line (never answer) or stream without end until the server stops.
class LocalHttpServer {
  public:
    class Connection {
      public:
        // False once the client has gone or the server is stopping.
        bool send(std::string_view bytes);
        bool stopping() const;
        // Waits, without answering, until the client hangs up or the server stops.
        void hold();

      private:
        friend class LocalHttpServer;
        Connection(int fd, const std::atomic<bool>& stop) : fd_(fd), stop_(stop) {}
        int fd_;
        const std::atomic<bool>& stop_;
    };
    using Handler = std::function<void(const std::string& target, Connection& connection)>;

    explicit LocalHttpServer(Handler handler);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:PORT" followed by `target`.
    std::string url(const std::string& target) const;
    // The request targets seen so far, in order.
    std::vector<std::string> targets() const;
    // Empties that list (a long-running user, such as a fuzz target, would otherwise keep every one).
    void forgetTargets();

    // A whole reply with Content-Length and Connection: close.
    static std::string reply(int status, std::string_view body, std::string_view extraHeaders = "");

  private:
    void serve();

    Handler handler_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex targetsMutex_;
    std::vector<std::string> targets_;
    std::thread thread_;
};

}  // namespace test
