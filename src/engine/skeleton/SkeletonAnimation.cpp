#include "engine/skeleton/SkeletonAnimation.h"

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
    for (const auto& slot : skeleton_->getSlots()) {
        const SkeletonData::Attachment* a = slot.attachment;
        if (!a || a->size.width <= 0 || a->size.height <= 0) continue;
        // Under a parent scaled unevenly a turned attachment is skewed; the backend draws it as it can.
        renderer.drawQuad({a->texture, a->source, a->rotated,
                           transform * bones[slot.data->bone].world * a->local, a->size, color});
    }
}

}  // namespace engine
