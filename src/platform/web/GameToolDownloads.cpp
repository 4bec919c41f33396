// The browser's downloads: fetch, whose result arrives at a later frame on the one thread there is.
#include "platform/GameTool.h"

namespace platform {

void GameTool::startDownload(const std::string& url, const HttpClient::Limits& limits,
                             HttpClient::Done take) {
    HttpClient::request(url, limits, std::move(take));
}

// Nothing runs beside the engine thread: a download's end is already queued for it.
void GameTool::waitForDownloads() {}

}  // namespace platform
