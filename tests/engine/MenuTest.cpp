/*
 * Drives a menu with simulated touches and checks which callbacks run and which of an item's
 * pictures is visible. The fixture builds a fresh engine, menu and item for each test, and the
 * item's callback counts into a member the tests read. Touches are given in window coordinates, so
 * they depend on where the fixture places the menu.
 */
#include <gtest/gtest.h>

#include "engine/input/EventListener.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemSprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Texture.h"
#include "support/EngineHarness.h"

using namespace engine;

namespace {
// The sprite takes its size from the texture, and the item in turn from its normal picture.
Ptr<Sprite> picture(int w, int h) {
    return Sprite::createWithTexture(make<Texture>(w, h));
}

// A menu at (100, 100) holding one 100 x 60 sprite item centred on the menu's origin, so the item
// covers (50, 70)-(150, 130) of the window.
struct MenuFixture : testing::Test {
    // Declared first, so that the engine exists before the nodes below are created and is
    // destroyed after the fixture has let go of them.
    test::EngineHarness h;
    int taps = 0;
    Ptr<Menu> menu = Menu::create();
    // Three separate sprites, so that shown() can tell the states apart by address.
    Ptr<MenuItemSprite> item = MenuItemSprite::create(picture(100, 60), picture(100, 60), picture(100, 60),
                                                      [this](MenuItem*) { ++taps; });

    MenuFixture() {
        menu->setPosition(100, 100);
        menu->addChild(item);
        h.scene()->addChild(menu);
    }
    // Looks in the order normal, selected, disabled and gives null when none is visible. An answer
    // of selected or disabled therefore also means that the normal picture is hidden.
    Node* shown() const {
        for (Node* image : {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()})
            if (image->isVisible()) return image;
        return nullptr;
    }
};
}  // namespace

TEST_F(MenuFixture, TapFiresOnReleaseInsideAndShowsThePressedImageMeanwhile) {
    EXPECT_EQ(item->getContentSize(), Size(100, 60));
    EXPECT_EQ(shown(), item->getNormalImage());
    // Both points lie just inside opposite corners of the item, so the finger moves a long way
    // without leaving it.
    h.touchDown(60, 80);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(shown(), item->getSelectedImage());
    h.touchMove(140, 120);
    h.touchUp(140, 120);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(shown(), item->getNormalImage());
}

TEST_F(MenuFixture, ReleaseOutsideTheItemIsNoTap) {
    h.touchDown(100, 100);
    h.touchMove(300, 300);
    EXPECT_EQ(shown(), item->getNormalImage());  // the finger left: no longer pressed
    h.touchUp(300, 300);
    EXPECT_EQ(taps, 0);

    // Leaving and coming back before lifting is still a tap.
    h.touchDown(100, 100);
    h.touchMove(300, 300);
    h.touchMove(100, 100);
    EXPECT_EQ(shown(), item->getSelectedImage());
    h.touchUp(100, 100);
    EXPECT_EQ(taps, 1);
}

TEST_F(MenuFixture, ReleaseOnAnotherItemTapsNeither) {
    int otherTaps = 0;
    auto other = MenuItem::create([&](MenuItem*) { ++otherTaps; });
    other->setContentSize({100, 60});
    // Relative to the menu's origin, so its centre is at (100, 300) in the window.
    other->setPosition(0, 200);  // covers (50, 270)-(150, 330)
    menu->addChild(other);
    // The touch belongs to the item it began on: sliding onto another does not hand it over.
    h.touchDown(100, 100);
    h.touchMove(100, 300);
    h.touchUp(100, 300);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(otherTaps, 0);
    // A tap of its own shows that the other item can be hit there, so the zero above is not down
    // to a misplaced touch.
    h.tap(100, 300);
    EXPECT_EQ(otherTaps, 1);
}

TEST_F(MenuFixture, IgnoresTouchesWhenItOrAnAncestorIsHiddenOrItIsDisabled) {
    // What the menu does not claim goes on to the listener below.
    int belowBegan = 0;
    auto below = Node::create();
    auto listener = EventListenerTouchOneByOne::create();
    // Counts the touch, then returns false so that the listener does not claim it.
    listener->onTouchBegan = [&](const Touch&) { return ++belowBegan, false; };
    below->addEventListener(listener);
    // The lower z puts this node beneath the menu, so the menu is offered a touch first.
    h.scene()->addChild(below, -1);

    auto parent = Node::create();
    // The menu is moved under an extra node, which gives the test an ancestor to hide.
    menu->removeFromParent();
    parent->addChild(menu);
    h.scene()->addChild(parent);

    const std::function<void(bool)> toggles[] = {
        [&](bool off) { parent->setVisible(!off); },
        [&](bool off) { menu->setVisible(!off); },
        [&](bool off) { menu->setEnabled(!off); },
        [&](bool off) { item->setVisible(!off); },
    };
    // Each cause is undone before the next is tried, so every tap meets just one of them. Four
    // taps must give no callback and four touches passed on below.
    for (const auto& toggle : toggles) {
        toggle(true);
        h.tap(100, 100);
        toggle(false);
    }
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(belowBegan, 4);
    h.tap(100, 100);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(belowBegan, 4);  // swallowed
}

TEST_F(MenuFixture, DisabledItemShowsItsDisabledImageAndDoesNotTap) {
    item->setEnabled(false);
    EXPECT_EQ(shown(), item->getDisabledImage());
    h.tap(100, 100);
    EXPECT_EQ(taps, 0);
    item->setEnabled(true);
    EXPECT_EQ(shown(), item->getNormalImage());

    // Missing pressed and disabled pictures: the normal one stands in.
    auto plain = MenuItemSprite::create(picture(10, 10));
    // Called directly, without a touch: this item is in no menu and has no callback.
    plain->selected();
    EXPECT_TRUE(plain->getNormalImage()->isVisible());
    plain->setEnabled(false);
    EXPECT_TRUE(plain->getNormalImage()->isVisible());
}

TEST_F(MenuFixture, HitAreaFollowsTheItemsScaleAndTheTopmostItemWins) {
    // 200 x 120 around (100, 100). The tap at (190, 150) hits only because of the scale, as the
    // unscaled item ends at (150, 130).
    item->setScale(2);  // now (0, 40)-(200, 160)
    h.tap(190, 150);
    EXPECT_EQ(taps, 1);

    int topTaps = 0;
    auto top = MenuItem::create([&](MenuItem*) { ++topTaps; });
    top->setContentSize({20, 20});
    // Added after the first item and with no z given, so it lies on top, centred on the same
    // point.
    menu->addChild(top);
    h.tap(100, 100);
    EXPECT_EQ(topTaps, 1);
    EXPECT_EQ(taps, 1);
}

TEST_F(MenuFixture, CallbackMayRemoveTheMenu) {
    // Replaces the fixture's callback with one that drops the fixture's reference to the menu
    // while the menu is still handling the touch. The rest of that handling must cope with the
    // menu being gone from the scene.
    item->setCallback([this](MenuItem*) {
        ++taps;
        menu->removeFromParent();
        menu = nullptr;
    });
    h.tap(100, 100);
    EXPECT_EQ(taps, 1);
    h.tap(100, 100);
    EXPECT_EQ(taps, 1);
}

TEST_F(MenuFixture, MenuRemovedAndAddedAgainStillTaps) {
    h.touchDown(100, 100);
    // Removal ends the press: the normal picture comes back and the release that follows must not
    // count.
    menu->removeFromParent();  // with clean-up, mid-touch
    h.touchUp(100, 100);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(shown(), item->getNormalImage());
    // Touch handling has to start again on re-entry, with nothing left over from the interrupted
    // press.
    h.scene()->addChild(menu);
    h.tap(100, 100);
    EXPECT_EQ(taps, 1);
}
