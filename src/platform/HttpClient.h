#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace platform {

// One bounded HTTP GET: http and https only (redirects included), a few redirects, a connect and a
// whole-request timeout, and a size cap counted as the body arrives. It never logs (callers decide
// where their lines go). Each layer speaks it its own way: desktop/HttpClient.cpp over libcurl (from
// any thread), web/HttpClient.cpp through the browser's fetch.
class HttpClient {
  public:
    struct Limits {
        std::chrono::milliseconds connectTimeout{2000};
        std::chrono::milliseconds totalTimeout{3000};
        std::size_t maxBytes = 64 * 1024;
        long maxRedirects = 3;
        // When set from another thread, the transfer gives up at its next progress check.
        const std::atomic<bool>* abort = nullptr;
    };

    struct Result {
        bool ok = false;
        std::string body;   // the whole body when ok, else empty
        std::string error;  // why not, when not ok
    };

    using Done = std::function<void(Result)>;

    // Waits for the whole reply: only where the layer can wait (the desktop).
    static Result get(const std::string& url, const Limits& limits);
    // Hands the result to `done` on the engine thread: before this returns where the layer can wait,
    // at a later frame where it cannot (the browser).
    static void request(const std::string& url, const Limits& limits, Done done);
    // A well-formed http or https address.
    static bool hasWebScheme(const std::string& url);
};

}  // namespace platform
