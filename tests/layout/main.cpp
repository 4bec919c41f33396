// The layout check: every screen and care game of the game, at six window proportions and in three
// languages, checked by LayoutCheck; each fault is printed with its screen, proportion and nodes, and the
// program fails when there is one. `--fixture` checks a screen with two buttons laid over each other
// instead, which must fail.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Texture.h"
#include "game/dog/GameKeyDomain.h"
#include "game/parents/ParentControlLayer.h"
#include "game/parents/ParentalGate.h"
#include "game/rooms/AreaLayer.h"
#include "game/rooms/FuncListNode.h"
#include "game/rooms/RoomArea.h"
#include "game/screens/BedtimeLayer.h"
#include "game/screens/ChooseLayer.h"
#include "game/ui/AreaType.h"
#include "game/ui/ExitDialog.h"
#include "game/ui/PopWinUiManager.h"
#include "game/ui/TurnMeCover.h"
#include "game/ui/UILayerManager.h"
#include "layout/LayoutCheck.h"
#include "support/CarePlay.h"
#include "support/GameHarness.h"

namespace {

// One window shape to check; its name goes into each printed fault.
struct Proportion {
    const char* name;
    engine::Size window;
    engine::SafeInsets insets;  // a phone's notch and home indicator on the phone shapes
};
const Proportion kProportions[] = {
    {"4:3", {1024, 768}, {}},
    {"16:10", {1152, 720}, {}},
    {"16:9", {1280, 720}, {}},
    {"19.5:9", {1560, 720}, {47, 0, 47, 21}},
    {"21:9", {1680, 720}, {47, 0, 47, 21}},
    {"upright", {390, 844}, {0, 47, 0, 34}},
};
// Handed to the game as the native answer to "getLanguage", and printed as they stand in the
// reports.
const char* const kLanguages[] = {"1", "2", "3"};

// The named props drawn on each room's picture, in the picture's points (y up).
struct PropOnPicture {
    const char* room;
    const char* name;
    engine::Rect box;
};
// Measured on the background picture, so they must be measured again if that picture changes. The
// tub, for one, covers x 600 to 900 and y 198 to 438 there.
const PropOnPicture kPictureProps[] = {
    {game::E_AREA_TYPE::PARLOUR_ROOM, "clock", {785, 455, 110, 190}},
    {game::E_AREA_TYPE::BATH_ROOM, "mirror", {146, 340, 168, 196}},
    {game::E_AREA_TYPE::BATH_ROOM, "tub", {600, 198, 300, 240}},
};

// Like layout::onWindow, but for a part of the node instead of its whole content box; a prop is
// only a region of the room's picture.
engine::Rect onWindow(const engine::Node& node, const engine::Rect& local) {
    const engine::Vec2 a = node.convertToWorldSpace(local.origin);
    const engine::Vec2 b = node.convertToWorldSpace({local.maxX(), local.maxY()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// One run of the game in one window and one language. run() brings up the screens in a fixed order
// and takes down each one before the next, because look() starts from the whole scene by default
// and would count leftovers as part of the next screen. The night comes last and is not taken
// down. Faults are printed as they are found and only their number is kept.
class Walk {
  public:
    Walk(const Proportion& p, const char* language) : p_(p), language_(language), h_(p.window) {}

    void run() {
        // Insets and language are set before boot(), so the entry sequence already runs with them.
        h_.director().setSafeInsets(p_.insets);
        h_.native().setAnswer("getLanguage", language_);
        if (!h_.boot()) return fail("boot", "the entry sequence stopped");
        h_.advance(test::kPastTheLaunch + 4);
        // An upright window shows the cover instead of the game, so the other screens are not
        // visited in that shape.
        if (p_.window.height > p_.window.width) return lookAtCover();
        look("home");

        auto& popups = game::PopWinUiManager::getInstance();
        auto& stack = game::UILayerManager::instance();
        popups.popWin(game::ParentalGate::create());
        // Time has to pass on the harness between opening a popup and measuring it; what is
        // checked is the layout 0.6 seconds later.
        h_.advance(0.6f);
        lookAt("parents' gate", "PopWin_ParentControlPop");
        popups.removeDialogFromFront();
        h_.advance(0.6f);

        stack.pushLayer(game::ParentControlLayer::create());
        h_.advance(1);
        look("parents' area");
        stack.popLayer();

        stack.pushLayer(game::ChooseLayer::create());
        h_.advance(1.5f);
        look("choose");
        stack.popLayer();

        for (const char* room :
             {game::E_AREA_TYPE::PARLOUR_ROOM, game::E_AREA_TYPE::BATH_ROOM, game::E_AREA_TYPE::YARD_ROOM})
            visitRoom(room);

        game::ExitDialog::present();
        h_.advance(0.6f);
        lookAt("exit confirmation", "PopWin_exitGameLayer");
        popups.removeDialogFromFront();
        h_.advance(0.6f);

        game::BedtimeLayer::begin();
        // The extra tenth of a second takes the clock just past the night's length before the
        // choices are asked for.
        h_.advance(game::BedtimeLayer::kNightSeconds + 0.1f);
        // If the layer is missing the cast gives null and this block is skipped; lookAt() below
        // then reports it as not shown.
        if (auto* night = dynamic_cast<game::BedtimeLayer*>(h_.scene()->getChildByName("BedtimeLayer"))) {
            night->showChoices();
            h_.advance(1);
        }
        lookAt("night", "BedtimeLayer");
    }

    int faults() const { return faults_; }

  private:
    // Checks a room in three states: as it opens, with its navigation list open, and during each
    // of its care games. The first two are held against the room's named props as well.
    void visitRoom(const char* type) {
        auto room = game::AreaLayer::create(type);
        game::UILayerManager::instance().pushLayer(room);
        h_.advance(1.5f);
        // look() reads props_ on each call, so it must be filled before the first look at the room
        // and emptied before the games and later screens.
        props_ = roomProps(*room);
        look(type);
        game::FuncListNode& list = *room->mFuncListNode;
        list.changeSetBtnState(game::FuncListNode::ListState::OPEN);
        list.setBtnListMoveEffect(game::FuncListNode::ListState::OPEN);
        h_.advance(1);
        look(std::string(type) + " navigation");
        list.changeSetBtnState(game::FuncListNode::ListState::CLOSE);
        list.setBtnListMoveEffect(game::FuncListNode::ListState::CLOSE);
        h_.advance(1);
        // A care game acts on the dog and its props: only the screen's own rules hold during it.
        props_.clear();
        for (const game::GameKeyRow* row : game::gameKeysOf(type)) {
            // The game's drag layer is left out of the check while the game is played; look()
            // hides it for the moment of checking.
            ignore_ = room->mGameListNode->mDragLayer.get();
            const bool ended = test::playCareGame(h_, *room, row->key, [&] { look(row->key); });
            // The pointer does not own the layer, so it is cleared before the room is popped and
            // before anything else is looked at.
            ignore_ = nullptr;
            // Counts as a fault, but the loop goes on with the next game.
            if (!ended) fail(row->key, "the care game did not end");
        }
        game::UILayerManager::instance().popLayer();
        h_.advance(0.5f);
    }

    // The dog's box comes from its node as it stands now. The other props are placed through the
    // room's background sprite, recognised by its file name; when no child shows that file, the
    // dog is the only prop returned.
    std::vector<layout::NamedProp> roomProps(game::AreaLayer& room) {
        std::vector<layout::NamedProp> props{{"dog", layout::onWindow(*room.areaNode->petNode)}};
        const engine::Node* picture = nullptr;
        for (auto& child : room.m_background->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
                sprite && sprite->getTexture() &&
                sprite->getTexture()->getPath().find("/spr_background.png") != std::string::npos)
                picture = sprite;
        for (const PropOnPicture& prop : kPictureProps)
            if (picture && room.areaType == prop.room)
                props.push_back({prop.name, onWindow(*picture, prop.box)});
        return props;
    }

    // Upright, the "turn me" picture covers the whole window and nothing else takes a touch.
    void lookAtCover() {
        engine::Node* cover = h_.director().getCover();
        if (!cover || !game::TurnMeCover::isShowing()) return fail("turn me", "no cover while upright");
        const engine::Rect box = layout::onWindow(*cover);
        // No slack here: the cover may reach past the window's edges but must not stop short of
        // one.
        if (box.minX() > 0 || box.minY() > 0 || box.maxX() < p_.window.width || box.maxY() < p_.window.height)
            fail("turn me", "the cover leaves part of the window open");
        look("turn me", cover);
    }

    // A popup over the screens: only what is on it counts, the screens below do not take touches.
    void lookAt(const std::string& screen, const char* popup) {
        // Passing the popup as the root limits the walk to its own subtree.
        if (engine::Node* node = h_.scene()->getChildByName(popup))
            look(screen, node);
        else
            fail(screen, "not shown");
    }

    // Checks the scene, or only the subtree under root when one is given, and prints and counts
    // what check() returns.
    void look(const std::string& screen, engine::Node* root = nullptr) {
        if (!root) root = h_.scene();
        layout::Frame frame{screen, std::string(p_.name) + " language " + language_, p_.window, p_.insets,
                            props_};
        engine::Node* hidden = ignore_;
        const bool wasVisible = hidden && hidden->isVisible();
        // Making the node invisible is enough to leave it out, since the check skips invisible
        // subtrees.
        if (hidden) hidden->setVisible(false);
        for (const layout::Fault& f : layout::check(*root, frame)) {
            std::printf("layout-check: %s\n", layout::describe(f).c_str());
            ++faults_;
        }
        // The care game carries on after this look, so the layer gets back the visibility it had,
        // which may have been hidden already.
        if (hidden) hidden->setVisible(wasVisible);
    }

    // For a step that could not be carried out or checked. It counts like a layout fault, so the
    // program's exit code shows it too.
    void fail(const std::string& screen, const char* what) {
        std::printf("layout-check: %s, %s language %s: %s\n", screen.c_str(), p_.name, language_, what);
        ++faults_;
    }

    const Proportion& p_;
    const char* language_;
    test::GameHarness h_;
    std::vector<layout::NamedProp> props_;
    engine::Node* ignore_ = nullptr;
    int faults_ = 0;
};

// Two buttons laid half over each other, one of them half off the window.
int checkFixture() {
    test::GameHarness h({1024, 768});
    auto menu = engine::Menu::create();
    // The items are 100 wide and placed 60 apart, so they share 40 points across, far more than
    // the slack.
    for (float x : {980.f, 1040.f}) {
        auto item = engine::MenuItem::create(nullptr);
        item->setContentSize({100, 100});
        item->setPosition(x, 300);
        // With no picture under the item, this name is what the report shows.
        item->setName(x < 1000 ? "first" : "second");
        menu->addChild(item);
    }
    h.scene()->addChild(menu);
    int faults = 0;
    for (const layout::Fault& f : layout::check(*h.scene(), {"fixture", "4:3", {1024, 768}, {}, {}})) {
        std::printf("layout-check: %s\n", layout::describe(f).c_str());
        ++faults;
    }
    return faults;
}

}  // namespace

int main(int argc, char** argv) {
    // Here 1 means that the check caught the planted faults and 0 that it missed them, so whoever
    // runs the fixture has to expect a failure.
    if (argc > 1 && std::strcmp(argv[1], "--fixture") == 0) return checkFixture() > 0 ? 1 : 0;
    int faults = 0, sheets = 0;
    for (const Proportion& p : kProportions)
        for (const char* language : kLanguages) {
            // Built inside the loop, so one walk and its harness are gone before the next starts.
            // Six shapes in three languages make 18 sheets.
            Walk walk(p, language);
            walk.run();
            faults += walk.faults();
            ++sheets;
        }
    std::printf("layout-check: %d faults on %d sheets\n", faults, sheets);
    return faults > 0 ? 1 : 0;
}
