/*
 * Builds the popup that asks whether to leave the game. present() hands a fresh dialog to the
 * popup manager and passes on its answer. The constructor gives PopWinLayer the panel picture and
 * settings, then initLayer hangs the wording and the bone on popwinBg and puts the two buttons
 * into menu. One button reaches the native layer through exitGameFunc, the other calls PopBack.
 */
#include "game/ui/ExitDialog.h"

#include <string>

#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemSprite.h"
#include "game/GameConfig.h"
#include "game/native/NativeBridge.h"
#include "game/ui/GameTools.h"
#include "game/ui/PopWinUiManager.h"

namespace game {

namespace {

std::string imageDir() {
    return std::string(GameConfig::RES_PACKAGEPATH_::RES_IMAGE_) + "layer/PopWinLayer/exitGamePopWin/";
}

constexpr float kExitPressedScale = 1.05f;

}  // namespace

ExitDialog::ExitDialog()
    : PopWinLayer({.type = PopWinDomain_type::PopWinType_warnDialog,
                   .tag = PopWinDomain_Tag::PopWinTag_exitGame_,
                   .bgFile = imageDir() + "bg.png",
                   .opacity = 100,
                   .fitInWindow = true}) {
    setName("PopWin_exitGameLayer");
    // A virtual call inside a constructor resolves to this class's own initLayer, even for a
    // subclass. It uses popwinBg and menu, so the base constructor must have set both.
    initLayer();
}

bool ExitDialog::present() {
    return PopWinUiManager::getInstance().popWin(create());
}

void ExitDialog::initLayer() {
    auto& tools = GameTools::getInstance();
    const std::string dir = imageDir();
    const std::string lang = dir + tools.getCurLanguageDict();
    engine::Size panel = popwinBg->getContentSize();
    float w = panel.width, h = panel.height;

    auto word = engine::Sprite::create(lang + "exitWord.png");
    word->setAnchorPoint({0.5f, 0});
    word->setPosition(w / 2, h / 2);
    popwinBg->addChild(word);

    struct Button {
        const char* label;
        float x;
        std::function<void()> tap;
    } buttons[] = {
        {"ok.png", w / 4, [this] { exitGameFunc(); }},
        {"cancle.png", 3 * w / 4, [this] { PopBack(); }},
    };
    for (auto& b : buttons) {
        // The handler takes its own copy of tap, because the buttons array is gone once initLayer
        // returns.
        auto item = tools.createSpriteItem(dir + "button.png", kExitPressedScale,
                                           [tap = b.tap](engine::MenuItem*) { tap(); });
        auto label = engine::Sprite::create(lang + b.label);
        engine::Size size = item->getContentSize();
        label->setPosition(size.width / 2, size.height / 2);
        item->addChild(label);
        // On a 600 x 400 panel the buttons stand at x 150 and 450, both at y 90.
        item->setPosition(b.x, h / 5 + 10);
        menu->addChild(item);
    }

    auto bone = engine::Sprite::create(dir + "bone.png");
    bone->setScale(0.75f);
    bone->setAnchorPoint({0.5f, 0});
    bone->setPosition(w / 8, 2 * h / 3 + 20);
    popwinBg->addChild(bone);
}

void ExitDialog::exitGameFunc() {
    NativeBridge::callPlatformFunction("exitGame", "{}");
}

}  // namespace game
