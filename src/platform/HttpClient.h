#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>

namespace platform {

// One bounded HTTP GET over libcurl: http and https only (redirects included), a few redirects, a
// connect and a whole-request timeout, and a size cap counted as the body arrives. Any thread may use
// it; it never logs (callers decide where their lines go).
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

    static Result get(const std::string& url, const Limits& limits);
    static bool hasWebScheme(const std::string& url);
};

}  // namespace platform
