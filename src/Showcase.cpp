#include "Showcase.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/sdl/SdlBackend.h"

using namespace engine;

namespace {

// A shaded ball, white so that it can be tinted.
std::vector<uint32_t> ballPixels(int size) {
    std::vector<uint32_t> pixels(size_t(size * size));
    const float r = size / 2.f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = x + 0.5f - r, dy = y + 0.5f - r, d = std::hypot(dx, dy) / r;
            if (d > 1) continue;
            float light = 1 - 0.45f * std::hypot(dx / r + 0.35f, dy / r + 0.35f);
            uint32_t v = uint32_t(std::clamp(light, 0.3f, 1.f) * 255);
            uint32_t alpha = d > 0.95f ? uint32_t((1 - d) / 0.05f * 255) : 255;
            pixels[size_t(y * size + x)] = alpha << 24 | v << 16 | v << 8 | v;
        }
    return pixels;
}

// A card with a darker border and a stripe across its top, so that its turn shows.
std::vector<uint32_t> cardPixels(int w, int h) {
    std::vector<uint32_t> pixels(size_t(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool border = x < 4 || y < 4 || x >= w - 4 || y >= h - 4;
            bool stripe = y >= 8 && y < 16;
            pixels[size_t(y * w + x)] = border ? 0xFF404040 : stripe ? 0xFFE04040 : 0xFFFFFFFF;
        }
    return pixels;
}

const Color3B kTints[] = {{255, 120, 120}, {120, 200, 255}, {255, 220, 90}, {150, 230, 140}, {220, 150, 255}};

}  // namespace

Ptr<Showcase> Showcase::create(SdlBackend& backend) {
    return make<Showcase>(backend);
}

Showcase::Showcase(SdlBackend& backend) : LayerColor({170, 215, 240, 255}), backend_(backend) {
    setName(kName);
    Size win = Director::getInstance().getWinSize();
    addChild(LayerColor::create({110, 190, 90, 255}, win.width, win.height * 0.25f));
    addSprites();
    addLabels();
    Log::line("Showcase:ctor");
}

void Showcase::addLabels() {
    Size win = Director::getInstance().getWinSize();
    // A nine-slice panel behind the titles: its border keeps its width however far it stretches.
    auto frame = SpriteFrame::create(backend_.createTexture(120, 80, cardPixels(120, 80)), {0, 0, 120, 80});
    auto panel = Scale9Sprite::createWithSpriteFrame(frame, {20, 20, 80, 40});
    panel->setPreferredSize({win.width * 0.8f, 170});
    panel->setPosition({win.width / 2, win.height - 100});
    panel->setOpacity(200);
    addChild(panel, 2);
    // Both Chinese scripts side by side, English under them.
    const struct {
        const char* text;
        Vec2 at;
    } titles[] = {
        {"照顾小狗", {0.3f, 0.92f}}, {"照顧小狗", {0.7f, 0.92f}}, {"Look after the puppy", {0.5f, 0.82f}}};
    for (const auto& t : titles) {
        auto label = Label::createWithSystemFont(t.text, "Arial-BoldMT", 44);
        label->setColor({40, 60, 120});
        label->setPosition({win.width * t.at.x, win.height * t.at.y});
        addChild(label, 3);
    }
    auto note = Label::createWithSystemFont("Drag the ball. Its shadow is a skewed quad.", "Arial-BoldMT", 20,
                                            {win.width * 0.3f, 0}, TextHAlignment::Center);
    note->setColor({30, 70, 30});
    note->setPosition({win.width / 2, win.height * 0.06f});
    addChild(note, 2);
}

void Showcase::addSprites() {
    Size win = Director::getInstance().getWinSize();
    auto ball = backend_.createTexture(96, 96, ballPixels(96));
    auto card = backend_.createTexture(120, 80, cardPixels(120, 80));

    // A row of balls bouncing, squashing and fading, each tinted and each at its own pace.
    for (int i = 0; i < 5; ++i) {
        auto sprite = Sprite::createWithTexture(ball);
        sprite->setColor(kTints[i]);
        sprite->setPosition({win.width * (i + 1) / 6, win.height * 0.55f});
        addChild(sprite, 1);
        const float beat = 0.4f + 0.07f * i;
        sprite->runAction(
            RepeatForever::create(Sequence::create({EaseSineOut::create(MoveBy::create(beat, {0, 50})),
                                                    EaseSineIn::create(MoveBy::create(beat, {0, -50}))})));
        sprite->runAction(RepeatForever::create(
            Sequence::create({ScaleTo::create(beat, 0.9f, 1.1f), ScaleTo::create(beat, 1.15f, 0.85f)})));
        sprite->runAction(RepeatForever::create(
            Sequence::create({FadeTo::create(beat * 3, 140), FadeTo::create(beat * 3, 255)})));
    }

    // Cards turning clockwise at different speeds, one flipped.
    for (int i = 0; i < 3; ++i) {
        auto sprite = Sprite::createWithTexture(card);
        sprite->setPosition({win.width * (i + 1) / 4, win.height * 0.33f});
        sprite->setFlippedX(i == 2);
        sprite->setRotation(float(i * 30));
        addChild(sprite, 1);
        sprite->runAction(RepeatForever::create(RotateBy::create(9.f / (i + 1), 360)));
    }

    // A fountain of sparkles (missing when run away from the folder holding res/: the run goes on).
    auto sparkles = ParticleSystem::create("showcase/sparkle.plist");
    sparkles->setPosition({win.width * 0.375f, win.height * 0.25f});
    addChild(sparkles, 1);

    // The ball that follows the finger, with a shadow squashed on the ground (a rhombus: skewed).
    auto shadowFrame = Node::create();
    shadowFrame->setScale(1.6f, 0.35f);
    addChild(shadowFrame, 1);
    auto shadow = Sprite::createWithTexture(card);
    shadow->setColor({0, 0, 0});
    shadow->setOpacity(90);
    shadow->setRotation(45);
    shadow->setScale(0.5f);
    shadowFrame->addChild(shadow);
    auto player = Sprite::createWithTexture(ball);
    player->setColor({255, 160, 60});
    player->setScale(1.3f);
    addChild(player, 3);
    auto place = [player = player.get(), shadowFrame = shadowFrame.get()](Vec2 p) {
        player->setPosition(p);
        shadowFrame->setPosition({p.x, 70});
    };
    place({win.width * 0.85f, win.height * 0.2f});

    auto listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [place](const Touch& t) {
        place(t.getLocation());
        return true;
    };
    listener->onTouchMoved = [place](const Touch& t) { place(t.getLocation()); };
    listener->onTouchEnded = [](const Touch& t) {
        Log::print("Showcase:ballDropped ", int(t.getLocation().x), " ", int(t.getLocation().y));
    };
    player->addEventListener(listener);

    auto keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [](KeyCode key) {
        if (key == KeyCode::Back) Log::line("Showcase:back");
    };
    addEventListener(keys);
}
