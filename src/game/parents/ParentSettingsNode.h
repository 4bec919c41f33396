#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/nodes/Node.h"

namespace engine {
class Menu;
class MenuItem;
}  // namespace engine

namespace game {

// The parents' controls, a column of big targets: the music and effects switches, the language and the
// play-time limit. Each shows the stored state; a tap applies and saves the change at once and then
// asks its screen to rebuild (`onChanged`), so the column, and the texts with a new language, show it.
class ParentSettingsNode : public engine::Node {
  public:
    static constexpr float kWidth = 444;

    static engine::Ptr<ParentSettingsNode> create(std::function<void()> onChanged) {
        return engine::make<ParentSettingsNode>(std::move(onChanged));
    }
    explicit ParentSettingsNode(std::function<void()> onChanged);

    void toggleMusic();
    void toggleEffects();
    void chooseLanguage(const std::string& code);
    void choosePlayTimeLimit(int minutes);

    engine::MenuItem* musicSwitch = nullptr;  // owned by the column's menu, as are the others
    engine::MenuItem* effectSwitch = nullptr;
    std::vector<engine::MenuItem*> languageChoices;  // simplified Chinese, traditional Chinese, English
    std::vector<engine::MenuItem*> limitChoices;     // off, 15, 30, 60 minutes

  private:
    engine::MenuItem* addSwitch(const std::string& file, bool on, float x, const std::string& caption,
                                std::function<void()> toggle);
    engine::MenuItem* addChoice(const std::string& text, bool chosen, engine::Vec2 at, float scale,
                                std::function<void()> choose);
    void addCaption(const std::string& text, engine::Vec2 at);
    void changed();

    std::function<void()> m_onChanged;
    engine::Menu* m_menu = nullptr;  // a child
};

}  // namespace game
