/*
 * Serves HTTP on the loopback address from one background thread. That thread accepts a
 * connection, reads the request head, records the target and runs the handler before closing the
 * socket. Blocking waits are short polls that look at the shared stop flag, which lets the
 * destructor end the thread. The target list is shared with the test's thread and guarded by a
 * mutex.
 */
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace test {

namespace {
// Bounds how long a waiting loop takes to notice the stop flag.
constexpr int kPollMs = 20;

// Reads up to the end of the request head; "" when the client gave up or the server stops first.
std::string readHead(int fd, const std::atomic<bool>& stop) {
    std::string head;
    char buf[4096];
    // Searches the whole head each time, so an end mark split over two reads is found. The size
    // bound ends a head that has no end mark.
    while (!stop && head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, kPollMs) <= 0) continue;
        ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return "";
        head.append(buf, size_t(n));
    }
    return head;
}

std::string targetOf(const std::string& head) {
    // For "GET /icon.png HTTP/1.1" the spaces are at 3 and 13, so 9 characters from 4 on give
    // "/icon.png". With a space missing the result is empty.
    size_t a = head.find(' ');
    size_t b = a == std::string::npos ? a : head.find(' ', a + 1);
    return b == std::string::npos ? "" : head.substr(a + 1, b - a - 1);
}
}  // namespace

bool LocalHttpServer::Connection::send(std::string_view bytes) {
    while (!bytes.empty() && !stop_) {
        pollfd p{fd_, POLLOUT, 0};
        if (poll(&p, 1, kPollMs) <= 0) continue;
        // MSG_NOSIGNAL turns a vanished client into an error return instead of a SIGPIPE that
        // would end the process. A partial write is continued with the rest.
        ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n <= 0) return false;
        bytes.remove_prefix(size_t(n));
    }
    return !stop_;
}

bool LocalHttpServer::Connection::stopping() const {
    return stop_;
}

void LocalHttpServer::Connection::hold() {
    char byte;
    while (!stop_) {
        pollfd p{fd_, POLLIN, 0};
        // MSG_PEEK leaves the byte unread; a result of 0 or less means the connection is gone.
        if (poll(&p, 1, kPollMs) > 0 && recv(fd_, &byte, 1, MSG_PEEK) <= 0) return;  // the client hung up
    }
}

LocalHttpServer::LocalHttpServer(Handler handler) : handler_(std::move(handler)) {
    listenFd_ = socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    // The zeroed port asks the system for a free one, and getsockname reads back which it chose.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (listenFd_ < 0 || bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        listen(listenFd_, 8) != 0 || getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        throw std::runtime_error("LocalHttpServer: cannot listen on 127.0.0.1");
    port_ = ntohs(addr.sin_port);
    // Started last, when the socket and the port are ready for serve().
    thread_ = std::thread([this] { serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    stop_ = true;
    // Joined before the socket is closed, so the thread can't poll a closed descriptor. A handler
    // still running is waited for, so it must return once stopping() is true.
    thread_.join();
    close(listenFd_);
}

std::string LocalHttpServer::url(const std::string& target) const {
    return "http://127.0.0.1:" + std::to_string(port_) + target;
}

std::vector<std::string> LocalHttpServer::targets() const {
    std::lock_guard lock(targetsMutex_);
    return targets_;
}

void LocalHttpServer::forgetTargets() {
    std::lock_guard lock(targetsMutex_);
    targets_.clear();
}

// Each extra header must bring its own \r\n, as the blank line is added right after them.
std::string LocalHttpServer::reply(int status, std::string_view body, std::string_view extraHeaders) {
    std::string out = "HTTP/1.1 " + std::to_string(status) +
                      " X\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n";
    out += extraHeaders;
    out += "\r\n";
    out += body;
    return out;
}

void LocalHttpServer::serve() {
    while (!stop_) {
        pollfd p{listenFd_, POLLIN, 0};
        if (poll(&p, 1, kPollMs) <= 0) continue;
        int fd = accept(listenFd_, nullptr, nullptr);
        if (fd < 0) continue;
        std::string head = readHead(fd, stop_);
        if (!head.empty()) {
            std::string target = targetOf(head);
            {
                // Recorded before the handler replies, so a client that has its answer finds its
                // target listed. The lock ends first, so the handler may call targets() itself.
                std::lock_guard lock(targetsMutex_);
                targets_.push_back(target);
            }
            // Valid during the handler call alone: the descriptor is closed right after it.
            Connection connection(fd, stop_);
            handler_(target, connection);
        }
        close(fd);
    }
}

}  // namespace test
