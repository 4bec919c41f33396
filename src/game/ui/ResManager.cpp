#include "game/ui/ResManager.h"

#include <vector>

#include "engine/Director.h"
#include "engine/Preloader.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/GameConfig.h"
#include "game/ui/AreaType.h"
#include "game/ui/GameTools.h"

namespace game {

namespace {

constexpr const char* kLanguage = "{lang}";  // the language folder, as GameTools names it

struct ScreenFiles {
    const char* screen;
    // Folders (ending in "/"), pictures and skeletons, as the engine's Preloader takes them.
    std::vector<const char*> items;
};

// The screen's own folders, and what it borrows from others: the dog, the lists, the transition bar
// that leads into a room, the home screen's background under a room.
const ScreenFiles kScreenFiles[] = {
    {E_AREA_TYPE::HOME_LAYER,
     {"images/layer/MainLayer/", "images/layer/MainLayer/bg/", "images/layer/MainLayer/{lang}/",
      "images/layer/MainLayer/cn_/homepage.json", "images/layer/ParentControl/holdDot.png",
      "images/layer/ParentControl/lockAsleep.png", "images/layer/gameLayer/Common/spr_hint_hand.png"}},
    {E_AREA_TYPE::CHOOSE_LAYER,
     {"images/layer/chooseLayer/", "images/layer/gameLayer/Pet/hsq_bzm.json",
      "images/layer/gameLayer/ParlourRoom/spr_dog_shadow.png", "images/layer/gameLayer/BtnList/",
      "images/layer/gameLayer/Common/spr_hint_hand.png"}},
    {E_AREA_TYPE::PARLOUR_ROOM,
     {"images/layer/gameLayer/ParlourRoom/", "images/layer/gameLayer/Pet/", "images/layer/gameLayer/Common/",
      "images/layer/gameLayer/BtnList/", "images/layer/MainLayer/bg/spr_main_Bg.png"}},
    {E_AREA_TYPE::BATH_ROOM,
     {"images/layer/gameLayer/BathRoom/", "images/layer/gameLayer/Pet/", "images/layer/gameLayer/Common/",
      "images/layer/gameLayer/BtnList/", "images/layer/MainLayer/bg/spr_main_Bg.png"}},
    {E_AREA_TYPE::YARD_ROOM,
     {"images/layer/gameLayer/YardRoom/", "images/layer/gameLayer/Pet/", "images/layer/gameLayer/Common/",
      "images/layer/gameLayer/BtnList/", "images/layer/MainLayer/bg/spr_main_Bg.png"}},
};

}  // namespace

void ResManager::proloadFrameCacheCCZ() {
    engine::SpriteFrameCache& cache = engine::Director::getInstance().getSpriteFrameCache();
    for (const char* sheet : GameConfig::RESPATH_::CCZPATH_) cache.addSpriteFramesWithFile(sheet);
}

void ResManager::preloadScreen(const std::string& screen) {
    auto& director = engine::Director::getInstance();
    // The screen read for last is built by now: what it needs, its nodes hold.
    director.getPreloader().releaseKept();
    for (const ScreenFiles& row : kScreenFiles) {
        if (screen != row.screen) continue;
        std::vector<std::string> items;
        for (std::string item : row.items) {
            if (auto at = item.find(kLanguage); at != std::string::npos)
                item.replace(at, std::string_view(kLanguage).size(),
                             GameTools::getInstance().getCurLanguageDict(false));
            items.push_back(item);
        }
        director.getPreloader().preload(items);
    }
    // What the screens that have gone held, and the next does not need, goes.
    director.removeUnusedPictures();
}

}  // namespace game
