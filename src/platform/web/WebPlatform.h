#pragma once

#include "platform/NativePlatform.h"

namespace platform {

// The native layer in a web browser: the browser's user agent and languages, pages in a new tab, the
// promotion page in a sandboxed frame over the canvas (the page's webview.js; its links come back as
// turnToUrl), no simulated ads (a page has no ad network to stand in for), and a goodbye picture when
// the game asks to end, since a page cannot close a tab it did not open.
class WebPlatform : public NativePlatform {
  public:
    explicit WebPlatform(Settings settings);

  private:
    const char* layerName() const override { return "WebPlatform"; }
    std::string channel() const override { return "web"; }
    std::string phoneModel() const override;
    std::string locale() const override;
    void openUrl(const std::string& url) override;
    void exitGame() override;
    void showWebPage(const std::string& url, const engine::Rect& rect) override;
    void closeWebPage() override;
};

}  // namespace platform
