#include "platform/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>

namespace platform {

namespace {

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
    const HttpClient::Limits& limits;
    std::string body;
    bool overCap = false;
};

size_t onData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    if (t->body.size() + n > t->limits.maxBytes) {
        t->overCap = true;
        return 0;  // anything short of n makes curl stop with a write error
    }
    t->body.append(data, n);
    return n;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    return t->limits.abort && t->limits.abort->load() ? 1 : 0;
}

long positiveMillis(std::chrono::milliseconds ms) {
    return std::max<long>(1, long(ms.count()));
}

}  // namespace

bool HttpClient::hasWebScheme(const std::string& url) {
    initCurlOnce();
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    char* scheme = nullptr;
    if (curl_url_get(parsed.get(), CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK) return false;
    std::string s(scheme);
    curl_free(scheme);
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s == "http" || s == "https";
}

HttpClient::Result HttpClient::get(const std::string& url, const Limits& limits) {
    if (!hasWebScheme(url)) return {false, {}, "not an http or https address"};
    if (limits.totalTimeout.count() <= 0) return {false, {}, "no time left"};

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) return {false, {}, "curl_easy_init failed"};
    Transfer transfer{limits, {}, false};
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, limits.maxRedirects);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS,
                     positiveMillis(std::min(limits.connectTimeout, limits.totalTimeout)));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, positiveMillis(limits.totalTimeout));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // timeouts without signals: safe off the main thread
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxBytes));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);

    CURLcode code = curl_easy_perform(c);
    if (code == CURLE_OK) return {true, std::move(transfer.body), {}};
    if (transfer.overCap || code == CURLE_FILESIZE_EXCEEDED)
        return {false, {}, "reply larger than " + std::to_string(limits.maxBytes) + " bytes"};
    return {false, {}, errorText[0] ? errorText : curl_easy_strerror(code)};
}

// The desktop can wait: the reply is there before the call returns.
void HttpClient::request(const std::string& url, const Limits& limits, Done done) {
    done(get(url, limits));
}

}  // namespace platform
