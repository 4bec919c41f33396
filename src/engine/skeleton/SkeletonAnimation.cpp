#include "engine/skeleton/SkeletonAnimation.h"

#include <cmath>

#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonDataCache.h"

namespace engine {

Ptr<SkeletonAnimation> SkeletonAnimation::createWithJsonFile(const std::string& jsonFile,
                                                             const std::string& atlasFile) {
    return make<SkeletonAnimation>(Director::getInstance().getSkeletonDataCache().get(jsonFile, atlasFile));
}

SkeletonAnimation::SkeletonAnimation(Ptr<SkeletonData> data) {
    if (data) skeleton_ = std::make_unique<Skeleton>(std::move(data));
}

const SkeletonAnimationData* SkeletonAnimation::animationNamed(const std::string& name) const {
    if (!skeleton_) return nullptr;
    const SkeletonAnimationData* a = skeleton_->getData().findAnimation(name);
    if (!a) Log::print("skeleton \"", skeleton_->getData().file, "\" has no animation \"", name, "\"");
    return a;
}

bool SkeletonAnimation::setAnimation(const std::string& name, bool loop) {
    const SkeletonAnimationData* a = animationNamed(name);
    if (a) state_.setAnimation(*skeleton_, a, loop);
    return a != nullptr;
}

bool SkeletonAnimation::addAnimation(const std::string& name, bool loop) {
    const SkeletonAnimationData* a = animationNamed(name);
    if (a) state_.addAnimation(*skeleton_, a, loop);
    return a != nullptr;
}

bool SkeletonAnimation::setSkin(const std::string& name) {
    if (!skeleton_) return false;
    if (skeleton_->setSkin(name)) return true;
    Log::print("skeleton \"", skeleton_->getData().file, "\" has no skin \"", name, "\"");
    return false;
}

bool SkeletonAnimation::setAttachment(const std::string& slotName, const std::string& attachmentName) {
    if (!skeleton_) return false;
    const auto& data = skeleton_->getData();
    int slot = data.findSlot(slotName);
    if (slot < 0) {
        Log::print("skeleton \"", data.file, "\" has no slot \"", slotName, "\"");
        return false;
    }
    if (skeleton_->setAttachment(slot, attachmentName)) return true;
    Log::print("skeleton \"", data.file, "\" slot \"", slotName, "\" has no attachment \"", attachmentName,
               "\"");
    return false;
}

void SkeletonAnimation::update(float dt) {
    if (skeleton_) state_.update(*skeleton_, dt);
}

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    // Cleanup drops the node's timers; a node added again starts ticking again.
    if (skeleton_ && !Director::getInstance().getScheduler().isScheduled(ticker_))
        ticker_ = schedule([this](float dt) { update(dt); });
}

void SkeletonAnimation::draw(Renderer& renderer, const Affine& transform, float opacity) {
    if (!skeleton_ || opacity <= 0) return;
    Color3B c = getColor();
    Color4B color{c.r, c.g, c.b, uint8_t(opacity * 255.f + 0.5f)};
    const auto& bones = skeleton_->getBones();
    std::vector<Vertex> vertices(4);
    static const std::vector<int> indices{0, 1, 2, 2, 3, 0};
    for (const auto& slot : skeleton_->getSlots()) {
        const SkeletonData::Attachment* a = slot.attachment;
        if (!a || a->size.width <= 0 || a->size.height <= 0) continue;
        Affine t = transform * bones[slot.data->bone].world * a->local;
        // Rotated, scaled and mirrored rectangles stay rectangles; a skewed one needs triangles.
        float dot = t.a * t.c + t.b * t.d;
        float norms = std::hypot(t.a, t.b) * std::hypot(t.c, t.d);
        if (std::fabs(dot) <= 1e-4f * norms) {
            renderer.drawQuad({a->texture, a->source, a->rotated, t, a->size, color});
            continue;
        }
        const Vec2 corners[4] = {
            {0, 0}, {a->size.width, 0}, {a->size.width, a->size.height}, {0, a->size.height}};
        for (int i = 0; i < 4; ++i) vertices[i] = {t.apply(corners[i]), a->uvs[i], color};
        renderer.drawTriangles(a->texture, vertices, indices);
    }
}

}  // namespace engine
