#pragma once

#include "platform/NativePlatform.h"

namespace platform {

// The native layer in a web browser: the browser's user agent and languages, pages in a new tab, no
// simulated ads (a page has no ad network to stand in for), and a goodbye picture when the game asks to
// end, since a page cannot close a tab it did not open. The promotion page is a sandboxed iframe over the
// canvas (webview.js), whose links out come back through turnToUrl.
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
    void showWebView(const std::string& url, engine::Rect windowRect) override;
    void closeWebView() override;
};

}  // namespace platform
