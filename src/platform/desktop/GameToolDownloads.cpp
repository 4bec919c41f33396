// The desktop's downloads: each on a thread of its own, joined by waitForDownloads.
#include <utility>

#include "platform/GameTool.h"

namespace platform {

void GameTool::startDownload(const std::string& url, const HttpClient::Limits& limits,
                             HttpClient::Done take) {
    std::lock_guard lock(downloadsMutex_);
    downloads_.emplace_back([url, limits, take = std::move(take)] { take(HttpClient::get(url, limits)); });
}

void GameTool::waitForDownloads() {
    std::vector<std::thread> running;
    {
        std::lock_guard lock(downloadsMutex_);
        running.swap(downloads_);
    }
    for (auto& t : running) t.join();
}

}  // namespace platform
