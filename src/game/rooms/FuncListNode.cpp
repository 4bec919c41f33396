#include "game/rooms/FuncListNode.h"

#include <algorithm>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "game/ui/AreaType.h"
#include "game/ui/GameTools.h"
#include "game/ui/ListButtonMotion.h"
#include "game/ui/ResManager.h"
#include "game/ui/ScreenMakers.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UILayerManager.h"

namespace game {

namespace {

const std::string kFuncListDir = "images/layer/gameLayer/BtnList/";
constexpr float kFuncListPressedScale = 1.05f;
constexpr const char* kFuncListClick = "musics/effect_click_btn.mp3";
constexpr const char* kListSound = "musics/effect_room_list.mp3";
constexpr const char* kRoomChangeSound = "musics/effect_room_change.mp3";
constexpr float kReadAheadDelay = 0.1f;
// How long the screen change after home or choose waits: the time the transition's bar takes.
constexpr float kChangeSeconds = TRANSITION_SECONDS_;

// Offsets from the list's origin: place 0 holds the settings, 1 and 2 run right, 3 to 5 down.
constexpr std::array<engine::Vec2, FuncListNode::kPlaces + 1> kPlaceOffsets{
    {{0, 0}, {110, 0}, {220, 0}, {0, -110}, {0, -220}, {0, -330}}};

struct Button {
    const char* image;
    void (FuncListNode::*action)();
};
constexpr Button kHome{"btn_funclist_home.png", &FuncListNode::clickHome};
constexpr Button kBack{"btn_funclist_back.png", &FuncListNode::clickBack};
constexpr Button kChoose{"btn_funclist_choose.png", &FuncListNode::clickChoose};
constexpr Button kBathRoom{"btn_funclist_bathroom.png", &FuncListNode::clickBathRoom};
constexpr Button kYardRoom{"btn_funclist_yardroom.png", &FuncListNode::clickYardRoom};
constexpr Button kParlourRoom{"btn_funclist_parlourroom.png", &FuncListNode::clickParlourRoom};

// The buttons of each kind of screen, by place 1 to 5; none where null.
struct Layout {
    const char* areaType;
    std::array<const Button*, FuncListNode::kPlaces> places;
};
constexpr std::array<Layout, 4> kLayouts{{
    {E_AREA_TYPE::PARLOUR_ROOM, {&kHome, &kBack, &kChoose, &kBathRoom, &kYardRoom}},
    {E_AREA_TYPE::BATH_ROOM, {&kHome, &kBack, &kChoose, &kParlourRoom, &kYardRoom}},
    {E_AREA_TYPE::YARD_ROOM, {&kHome, &kBack, &kChoose, &kParlourRoom, &kBathRoom}},
    {E_AREA_TYPE::CHOOSE_LAYER, {&kHome, nullptr, &kBathRoom, &kYardRoom, &kParlourRoom}},
}};

}  // namespace

engine::Vec2 FuncListNode::screenPosition() {
    const GameTools& tools = GameTools::getInstance();
    return kScreenPosition + engine::Vec2(tools.leftEdge(), -tools.topInset());
}

FuncListNode::FuncListNode(const Params& params) : areaType(params.areaType), tarLayer(params.tarLayer) {
    auto& tools = GameTools::getInstance();
    auto container = engine::Node::create();
    container->setPosition(0, 0);
    addChild(container);
    menu = container;

    auto layout = std::find_if(kLayouts.begin(), kLayouts.end(),
                               [&](const Layout& l) { return l.areaType == areaType; });
    if (layout != kLayouts.end()) {
        for (size_t slot = 0; slot < kPlaces; ++slot) {
            const Button* button = layout->places[slot];
            if (!button) continue;
            auto action = button->action;
            auto item = tools.createSpriteMenu(kFuncListDir + button->image, kFuncListPressedScale,
                                               [this, action](engine::MenuItem*) { (this->*action)(); });
            item->setPosition(kPlaceOffsets[0]);
            item->setVisible(false);
            menu->addChild(item);
            btnList[slot] = item;
        }
    }

    auto settings = [&](const char* image, ListState next) {
        auto item = tools.createSpriteMenu(kFuncListDir + image, kFuncListPressedScale,
                                           [this, next](engine::MenuItem*) {
                                               SoundManager::instance().playEffect(kListSound);
                                               changeSetBtnState(next);
                                               setBtnListMoveEffect(next);
                                               if (next == ListState::OPEN) readRoomChangeAhead();
                                           });
        item->setPosition(kPlaceOffsets[0]);
        menu->addChild(item);
        return item.get();
    };
    setBtnList.closeBtn = settings("btn_settings_normal.png", ListState::OPEN);
    setBtnList.openBtn = settings("btn_settings_select.png", ListState::CLOSE);
    changeSetBtnState(ListState::CLOSE);
}

void FuncListNode::changeSetBtnState(ListState state) {
    setBtnList.closeBtn->setVisible(state == ListState::CLOSE);
    setBtnList.openBtn->setVisible(state == ListState::OPEN);
}

void FuncListNode::setBtnListMoveEffect(ListState state) {
    using namespace engine;
    for (size_t slot = 0; slot < kPlaces; ++slot) {
        Menu* button = btnList[slot];
        if (!button) continue;
        const Vec2 place = kPlaceOffsets[slot + 1];
        button->runAction(state == ListState::OPEN ? ListButtonMotion::unfold(place)
                                                   : ListButtonMotion::fold(kPlaceOffsets[0]));
    }
}

void FuncListNode::readRoomChangeAhead() {
    // A moment after the tap (actions step in the tap's own frame), not in the frame a room change
    // starts, which builds the bar and starts reading the next room: otherwise its first play decodes it.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kReadAheadDelay),
         engine::CallFunc::create([] { SoundManager::instance().preloadEffect(kRoomChangeSound); })}));
}

void FuncListNode::fold() {
    changeSetBtnState(ListState::CLOSE);
    setBtnListMoveEffect(ListState::CLOSE);
}

void FuncListNode::pushTransition(const std::string& destination, bool isPopLayer) {
    SoundManager::instance().playEffect(kRoomChangeSound);
    UILayerManager::instance().pushLayer(screenMakers().transition(areaType, destination, isPopLayer));
}

void FuncListNode::clickHome() {
    engine::Log::line("FuncListNode:clickHome");
    fold();
    SoundManager::instance().playEffect(kFuncListClick);
    // The transition only shows the running dog here: the stack is cleared before its end step.
    runAction(engine::Sequence::create(
        {engine::CallFunc::create([this] { pushTransition(E_AREA_TYPE::HOME_LAYER); }),
         engine::DelayTime::create(kChangeSeconds), engine::CallFunc::create([] {
             auto& stack = UILayerManager::instance();
             stack.removeAllLayer(true);
             stack.pushLayer(screenMakers().home());
         })}));
}

void FuncListNode::clickBack() {
    engine::Log::line("FuncListNode:clickBack");
    SoundManager::instance().playEffect(kFuncListClick);
    fold();
    std::vector<engine::Node*> screens = UILayerManager::instance().getBaseLayerVec();
    if (screens.size() < 2) return;
    pushTransition(screens[screens.size() - 2]->getName(), true);
}

void FuncListNode::clickChoose() {
    engine::Log::line("FuncListNode:clickChoose");
    SoundManager::instance().playEffect(kRoomChangeSound);
    runAction(engine::Sequence::create(
        {engine::CallFunc::create([] {
             UILayerManager::instance().showLoading(kChangeSeconds);
             // Read while the overlay shows (once it holds its own pictures, which reading ahead would
             // otherwise let go): the choose screen's pictures went while it was hidden.
             ResManager::getInstance().preloadScreen(E_AREA_TYPE::CHOOSE_LAYER);
         }),
         engine::DelayTime::create(kChangeSeconds),
         engine::CallFunc::create([] { UILayerManager::instance().pushLayer(screenMakers().choose()); })}));
    fold();
}

void FuncListNode::clickBathRoom() {
    engine::Log::line("FuncListNode:clickBathRoom");
    fold();
    pushTransition(E_AREA_TYPE::BATH_ROOM);
}

void FuncListNode::clickYardRoom() {
    engine::Log::line("FuncListNode:clickYardRoom");
    fold();
    pushTransition(E_AREA_TYPE::YARD_ROOM);
}

void FuncListNode::clickParlourRoom() {
    engine::Log::line("FuncListNode:clickParlourRoom");
    fold();
    pushTransition(E_AREA_TYPE::PARLOUR_ROOM);
}

}  // namespace game
