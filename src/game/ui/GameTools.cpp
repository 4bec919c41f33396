/*
 * Computes the factors that fit the design space to the window, and builds buttons, backgrounds
 * and animations from them or from picture files. getInstance creates the one object and runs
 * computeScales at once, so the const methods can rely on the factors being set. The jelly buttons
 * get their movement from the Jelly helper, which composes relative moves and scalings. The
 * remaining helpers draw random numbers, ask for the network state and name the language folder.
 */
#include "game/ui/GameTools.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <numeric>

#include "engine/Director.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemSprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/native/GlobalV.h"
#include "platform/PlatformUtil.h"

namespace game {

namespace {
// Holds the singleton in a resettable pointer. A reference kept from getInstance dangles after
// reset, so fetch it anew.
std::unique_ptr<GameTools>& slot() {
    static std::unique_ptr<GameTools> tools;
    return tools;
}

using engine::Ptr;
using Step = Ptr<engine::FiniteTimeAction>;

// The jelly's two moves, measured on the picture as shown (w x h): squashing widens it by d points and
// lowers it by d/2, stretching undoes both. Relative moves, so they compose with whatever else moves it.
struct Jelly {
    float w, h;
    static constexpr float kRate = 0.8f;

    // Both halves of a move go through the same easing, so position and scale speed up and slow
    // down alike.
    Step eased(Step step) const { return engine::EaseInOut::create(std::move(step), kRate); }
    // A picture shown at no size has nothing to deform.
    float a(float d) const { return w > 0 ? (w + d) / w : 1; }
    // The height shrinks by as much as the width grows: at 200 x 100 and d = 50, a is 1.25 and b
    // is 0.5.
    float b(float d) const { return h > 0 ? (h - d) / h : 1; }
    // Lowering by d/2 makes up for the height lost below the centre: a picture 100 high squashed
    // by 50 sinks 25, so its lower edge stays where it was.
    Step squash(float d, float t) const {
        return engine::Spawn::create(
            {eased(engine::MoveBy::create(t, {0, -d / 2})), eased(engine::ScaleBy::create(t, a(d), b(d)))});
    }
    // Scales by the reciprocals of squash, so a pair with the same d ends at the starting scale
    // and height. The rise takes only half the time of the scaling.
    Step stretch(float d, float t) const {
        return engine::Spawn::create({eased(engine::MoveBy::create(t / 2, {0, d / 2})),
                                      eased(engine::ScaleBy::create(t, 1 / a(d), 1 / b(d)))});
    }
    // 0.38 s in all.
    Step wobble() const {
        // Each squash is followed by a stretch of the same d, so a wobble that runs to its end
        // leaves no drift.
        return engine::Sequence::create(
            {squash(50, 0.08f), stretch(50, 0.09f), squash(30, 0.1f), stretch(30, 0.11f)});
    }
};

// The frame name: "%s" takes the prefix, "%d" the number. Filled by hand rather than by printf, so
// a format can never read arguments it was not given.
std::string frameName(const std::string& format, const std::string& prefix, int number) {
    // With "%s_%d.png", "cat" and 3 the result is "cat_3.png". Only the first of each mark is
    // replaced, and an empty prefix leaves "%s" in the name.
    std::string name = format;
    if (!prefix.empty())
        if (auto at = name.find("%s"); at != std::string::npos) name.replace(at, 2, prefix);
    if (auto at = name.find("%d"); at != std::string::npos) name.replace(at, 2, std::to_string(number));
    return name;
}
}  // namespace

GameTools& GameTools::getInstance() {
    auto& tools = slot();
    if (!tools) {
        // The constructor is private, so make_unique could not reach it. The Director must already
        // know the window size here, as computeScales reads it.
        tools.reset(new GameTools());
        tools->computeScales();
    }
    return *tools;
}

void GameTools::reset() {
    // The platform flag goes with the object, so setAndroid has to be called again after a reset.
    slot().reset();
}

void GameTools::computeScales() {
    winSize = engine::Director::getInstance().getWinSize();
    // Example for the lines below: a 2400 x 1080 window gives scaleX 2.34375 and scaleY 1.40625.
    scaleX = winSize.width / designWidth;
    scaleY = winSize.height / designHeight;
    // A window wider than the design letterboxes on its height and covers on its width, up to 16:9.
    bool wider = winSize.width / winSize.height > designWidth / designHeight;
    // The height term caps the width scale at its 16:9 value: 1080 * 16/9 / 1024 = 1.875, below
    // the 2.34375 of scaleX.
    m_layoutScale = std::min(scaleX, winSize.height * widestCover / designWidth);
    // 2400 / 1.875 shows 1280 design points, which leaves 128 on each side. The layout scale never
    // exceeds scaleX, so the max only catches rounding below 0.
    m_sideRoom = std::max(0.f, (winSize.width / m_layoutScale - designWidth) / 2);
    m_fitInScale = wider ? scaleY : scaleX;
    // A window narrower than 4:3 has to be covered by its height, hence scaleY there.
    m_fitOutScale = wider ? m_layoutScale : scaleY;
    const engine::SafeInsets safe = engine::Director::getInstance().getSafeInsets();
    // Insets arrive in window points and are divided into design points: a left inset of 75 at
    // scale 1.875 is 40, which moves the edge from -128 to -88.
    m_leftEdge = -m_sideRoom + safe.left / m_layoutScale;
    m_rightEdge = designWidth + m_sideRoom - safe.right / m_layoutScale;
    m_topInset = safe.top / m_layoutScale;
    m_bottomInset = safe.bottom / m_layoutScale;
    engine::Log::print("GameTools: winSize ", winSize.width, " x ", winSize.height, ", design size ",
                       designWidth, " x ", designHeight);
}

void GameTools::scaleFullScreen(engine::Node* node) const {
    node->setScale(scaleX, scaleY);
}
void GameTools::scaleFitInScreen(engine::Node* node) const {
    node->setScale(m_fitInScale);
}
void GameTools::scaleFitOutScreen(engine::Node* node) const {
    node->setScale(m_fitOutScale);
}
void GameTools::scalePropScreen(engine::Node* node, const engine::Node* background) const {
    // Divides out the background's own scale, per axis: with a fit-out scale of 1.8 on a
    // background scaled 2 x 1.5 the node gets 0.9 x 1.2. Scales of nodes above the background are
    // not counted.
    node->setScale(m_fitOutScale / background->getScaleX(), m_fitOutScale / background->getScaleY());
}
void GameTools::scaleXScreen(engine::Node* node) const {
    node->setScale(scaleX);
}
void GameTools::scaleYScreen(engine::Node* node) const {
    node->setScale(scaleY);
}

engine::Ptr<engine::Node> GameTools::createFitNode(engine::Size size, engine::Vec2 anchorPoint,
                                                   engine::Vec2 position, int mode) const {
    auto node = engine::Node::create();
    node->setContentSize(size);
    node->setAnchorPoint(anchorPoint);
    node->setPosition(position);
    node->setScale(mode == 0 ? m_layoutScale : scaleY);
    return node;
}

void GameTools::widenToWindow(engine::Sprite* picture) const {
    engine::SpriteFrame* frame = picture->getSpriteFrame();
    // A rotated frame lies sideways in its texture, so its side columns could not be cut out as
    // upright strips.
    if (m_sideRoom <= 0 || !frame || frame->isRotated()) return;
    float scale = 1;
    // The product up to the root tells how many window points one picture point covers. This is
    // why the picture needs its scale and parent first.
    for (const engine::Node* n = picture; n; n = n->getParent()) scale *= n->getScaleX();
    const engine::Size size = picture->getContentSize();
    const engine::Rect rect = frame->getRect();
    // Two columns near each side, stretched: wall, floor and sky go on, and no object is doubled. A few
    // columns in, past the pictures' outlines.
    constexpr float kColumns = 2, kInset = 8, kOverlap = 1;
    // The room in the picture's own points: 128 * 1.875 = 240 window points, at a picture scale of
    // 1.875 again 128, plus 1 of overlap against a seam.
    const float reach = m_sideRoom * m_layoutScale / scale + kOverlap;
    for (bool left : {true, false}) {
        // For a frame at texture x 0 and 1024 wide, the left strip starts at 8 and the right one
        // at 1014.
        const float x = left ? rect.origin.x + kInset : rect.origin.x + rect.size.width - kInset - kColumns;
        auto wing = engine::Sprite::createWithSpriteFrame(
            engine::SpriteFrame::create(frame->getTexture(), {x, rect.origin.y, kColumns, rect.size.height}));
        // Each wing is anchored on its inner edge, so the stretching grows it outwards only.
        wing->setAnchorPoint({left ? 1.f : 0.f, 0.5f});
        wing->setPosition(left ? kOverlap : size.width - kOverlap, size.height / 2);
        wing->setScale(reach / kColumns, size.height / rect.size.height);
        picture->addChild(wing, -1);
    }
    // The wings fade in and out with the picture (the night's does).
    picture->setCascadeOpacityEnabled(true);
}

engine::Ptr<engine::MenuItemSprite> GameTools::createSpriteItem(const std::string& file, float pressedScale,
                                                                TapHandler handler) const {
    auto normal = engine::Sprite::create(file);
    auto pressed = engine::Sprite::create(file);
    engine::Size size = normal->getContentSize();
    pressed->setScale(pressedScale);
    // Moves the enlarged copy back by half its growth: 100 points at 1.05 become 105, so it shifts
    // by -2.5.
    pressed->setPosition((size.width - size.width * pressedScale) / 2,
                         (size.height - size.height * pressedScale) / 2);
    return engine::MenuItemSprite::create(normal, pressed, engine::Sprite::create(file), std::move(handler));
}

engine::Ptr<engine::Menu> GameTools::createSpriteMenu(const std::string& file, float pressedScale,
                                                      TapHandler handler) const {
    auto item = createSpriteItem(file, pressedScale, std::move(handler));
    item->setName("MenuItem");
    auto menu = engine::Menu::create();
    menu->setContentSize(item->getContentSize());
    menu->addChild(item);
    return menu;
}

engine::Ptr<engine::MenuItem> GameTools::createEmptySpriteItem(engine::Size size, engine::Vec2 anchorPoint,
                                                               engine::Vec2 position,
                                                               TapHandler handler) const {
    auto item = engine::MenuItem::create(std::move(handler));
    item->setContentSize(size);
    item->setAnchorPoint(anchorPoint);
    item->setPosition(position);
    return item;
}

GameTools::JellyButton GameTools::createJellyButton(const std::string& file, engine::Vec2 anchorPoint,
                                                    engine::Vec2 position, TapHandler handler,
                                                    float jellyFactor, bool periodicWobble) const {
    auto picture = engine::Sprite::create(file);
    engine::Size size = picture->getContentSize();
    // Made without a handler, since the callback set below needs both the item and the picture.
    auto item = createEmptySpriteItem(size, anchorPoint, position, nullptr);
    const engine::Vec2 rest{size.width / 2, size.height / 2};
    picture->setPosition(rest);
    item->addChild(picture);
    // Deforms by the size seen on screen: 200 points shown at 0.5 count as 100, so a 50 point
    // squash widens the picture by 1.5.
    const Jelly jelly{size.width * jellyFactor, size.height * jellyFactor};

    // A plain pointer, because a counted one inside the item's own callback would keep the item
    // alive for ever.
    engine::MenuItem* sender = item;
    item->setCallback([picture, handler, jelly, rest, sender](engine::MenuItem*) {
        picture->stopAllActions();
        // Put it back at rest, height included: an interrupted wobble would otherwise leave the
        // picture lower with every tap.
        picture->setScale(1);
        picture->setPosition(rest);
        picture->runAction(
            engine::Sequence::create({jelly.wobble(), engine::CallFunc::create([handler, sender] {
                                          if (handler) handler(sender);
                                      })}));
    });

    if (periodicWobble) {
        // Drawn once per button, so its pause stays the same from round to round while buttons
        // differ among themselves.
        const float every = float(engine::Random::between(8, 12));
        picture->runAction(engine::RepeatForever::create(
            engine::Sequence::create({engine::DelayTime::create(every), jelly.wobble()})));
    }
    // The pop-in below takes 0.3 + 0.1 + 0.38 = 0.78 s, so it is over before this wobble starts at
    // 1 s, and this one before the earliest periodic wobble at 8 s.
    picture->runAction(engine::Sequence::create({engine::DelayTime::create(1), jelly.wobble()}));
    picture->setScale(0);
    picture->runAction(
        engine::Sequence::create({engine::EaseBackOut::create(engine::ScaleTo::create(0.3f, 1)),
                                  engine::DelayTime::create(0.1f), jelly.wobble()}));
    return {item, picture};
}

GameTools::FrameAnimation GameTools::createFrameAnimation(const std::string& format, int count,
                                                          float delayPerUnit, int loop,
                                                          const std::string& prefix, bool reverse) const {
    auto& cache = engine::Director::getInstance().getSpriteFrameCache();
    std::vector<Ptr<engine::SpriteFrame>> frames;
    for (int i = 1; i <= count; ++i) {
        engine::SpriteFrame* frame =
            cache.getSpriteFrameByName(frameName(format, prefix, reverse ? count - i + 1 : i));
        // When reversed, the highest number is asked for first, so a count beyond the existing
        // frames ends the list at once and leaves it empty.
        if (!frame) break;
        frames.emplace_back(frame);
    }
    auto animation = engine::Animation::create(std::move(frames), delayPerUnit);
    auto animate = engine::Animate::create(animation);
    Ptr<engine::Action> action = animate;
    if (loop == -1) action = engine::RepeatForever::create(animate);
    return {action, animation};
}

Ptr<engine::SkeletonAnimation> GameTools::createBoneAnimationWithSpine(const std::string& directory,
                                                                       const std::string& name,
                                                                       const std::string& atlas) const {
    return engine::SkeletonAnimation::createWithJsonFile(
        directory + "/" + name + ".json", directory + "/" + (atlas.empty() ? name : atlas) + ".atlas");
}

void GameTools::addLayerBg(const std::string& file, engine::Node* layer) const {
    auto background = engine::Sprite::create(file);
    // Uses window points, so the layer is expected to have its origin at the window's corner and
    // no scale of its own.
    background->setPosition(winSize.width / 2, winSize.height / 2);
    layer->addChild(background);
    scaleFullScreen(background);
}

std::vector<int> GameTools::randFromDataForUniqueness(int n, int k) const {
    int m = std::min(n, k);
    // Must come before the pool: a negative n cast to size_t would ask for an enormous vector.
    if (m <= 0) return {};
    std::vector<int> pool(static_cast<size_t>(n));
    std::iota(pool.begin(), pool.end(), 1);
    std::vector<int> result;
    result.reserve(size_t(m));
    for (int i = 0; i < m; ++i) {
        auto at = pool.begin() + engine::Random::between(0, int(pool.size()) - 1);
        result.push_back(*at);
        // Taking the drawn number out is what prevents repeats: from 1 to 5, index 2 yields 3 and
        // leaves 1, 2, 4, 5.
        pool.erase(at);
    }
    return result;
}

bool GameTools::isNetWorkOn() const {
    return platform::PlatformUtil::getInstance().callPlatformFunction("isNetworkOk", "{}") == "1";
}

std::string GameTools::getCurLanguageDict(bool withSlash) const {
    // By language code 1, 2, 3.
    static constexpr std::array<const char*, 3> kFolders = {"cn_", "tw_", "en_"};
    const std::string& code = GlobalV.language;
    // from_chars leaves the number untouched when it can't parse, so empty or non-numeric text
    // stays 0 and falls to the range check below.
    int number = 0;
    std::from_chars(code.data(), code.data() + code.size(), number);
    // The entry sequence lets only 1 to 3 through; should another code get here, English is what the
    // entry sequence falls back to as well.
    if (number < 1 || number > int(kFolders.size())) number = 3;
    // Code "2" picks index 1, which gives "tw_/" with the slash and "tw_" without.
    return std::string(kFolders[size_t(number - 1)]) + (withSlash ? "/" : "");
}

}  // namespace game
