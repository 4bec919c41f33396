#pragma once

#include <string>

#include "game/ui/BaseScreenLayer.h"

namespace engine {
class MenuItem;
}

namespace game {

class ParentSettingsNode;

// The parents' area behind the parental gate: the sound, language and play-time controls, the maker's
// about text, contact lines, the week's play summary, the privacy line and logos, the link to its
// social-media page and a back button that leaves through an interstitial to a new home screen. A banner
// shows while it is in the scene; the back key asks whether to leave the game.
class ParentControlLayer : public BaseScreenLayer {
  public:
    static engine::Ptr<ParentControlLayer> create() { return engine::make<ParentControlLayer>(); }
    ParentControlLayer();

    void initLayer() override;
    void content();

    void backFunc();
    void goToFaceBook();
    // After backFunc, both leave; before it they are another interstitial's and change nothing.
    void onAdmobActivityClosed();
    void onAdmobActivityNoReady();

    void onEnter() override;
    void onExit() override;

    // From the native layer's channel: "App Store", "Google Play" or both.
    const std::string& getStoreLabel() const { return m_storeLabel; }
    // Null in simplified Chinese.
    engine::MenuItem* getFaceBookButton() const { return m_faceBook; }
    // The switches and choices; rebuilt with the screen after each change.
    ParentSettingsNode* getSettings() const { return m_settings; }

  private:
    void addBackButton();
    // Minutes played today and this week (from Monday), and the rooms and care games of the week.
    static std::string playSummary();
    // Every screen away, a new home screen in their place.
    void leave();

    // The back button was tapped: the interstitial's report is awaited.
    bool m_leaving = false;
    std::string m_channel;
    std::string m_storeLabel;
    engine::MenuItem* m_faceBook = nullptr;    // owned by the middle anchor's menu
    ParentSettingsNode* m_settings = nullptr;  // owned by the middle anchor
};

}  // namespace game
