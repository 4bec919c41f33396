/*
 * Holds one pose that is written from outside: bone values are set in place, then
 * updateWorldTransform() turns them into transforms. It has to run after bones change and before
 * the transforms are read. Bones and slots point into the shared SkeletonData, which data_ holds
 * on to.
 */
#include "engine/skeleton/Skeleton.h"

#include <cmath>
#include <numbers>

namespace engine {

Skeleton::Skeleton(Ptr<SkeletonData> data) : data_(std::move(data)) {
    bones_.reserve(data_->bones.size());
    for (const auto& b : data_->bones) bones_.push_back({&b, b.x, b.y, b.rotation, b.scaleX, b.scaleY, {}});
    slots_.reserve(data_->slots.size());
    // No skin is chosen yet, so this looks in the default skin alone.
    for (size_t i = 0; i < data_->slots.size(); ++i) {
        const auto& s = data_->slots[i];
        slots_.push_back({&s, s.attachment.empty() ? nullptr : findAttachment(int(i), s.attachment)});
    }
    updateWorldTransform();
}

void Skeleton::setBonesToSetupPose() {
    for (auto& b : bones_) {
        b.x = b.data->x, b.y = b.data->y, b.rotation = b.data->rotation;
        b.scaleX = b.data->scaleX, b.scaleY = b.data->scaleY;
    }
}

void Skeleton::updateWorldTransform() {
    // One pass is enough: a parent stands before its children, so its world transform is already
    // up to date.
    for (auto& b : bones_) {
        // Same convention as nodes: clockwise degrees in a y-up space.
        float cr = 1, sr = 0;
        if (b.rotation != 0) {
            float rad = b.rotation * std::numbers::pi_v<float> / 180.f;
            cr = std::cos(rad), sr = std::sin(rad);
        }
        // At 90 degrees the x axis (a, b) becomes (0, -scaleX), which points down.
        Affine local{cr * b.scaleX, -sr * b.scaleX, sr * b.scaleY, cr * b.scaleY, b.x, b.y};
        b.world = b.data->parent < 0 ? local : bones_[b.data->parent].world * local;
    }
}

bool Skeleton::setSkin(std::string_view name) {
    const SkeletonData::Skin* skin = data_->findSkin(name);
    if (!skin) return false;
    // The default skin is kept as null because findAttachment() falls back to it anyway. A shown
    // name that neither skin has leaves its slot empty.
    skin_ = skin == &data_->skins.front() ? nullptr : skin;
    // Each slot keeps the name it shows, now taken from the new skin.
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].attachment) slots_[i].attachment = findAttachment(int(i), slots_[i].attachment->name);
    return true;
}

const SkeletonData::Attachment* Skeleton::findAttachment(int slot, std::string_view name) const {
    if (skin_)
        if (auto* a = skin_->find(slot, name)) return a;
    return data_->skins.empty() ? nullptr : data_->skins.front().find(slot, name);
}

bool Skeleton::setAttachment(int slot, std::string_view name) {
    if (slot < 0 || size_t(slot) >= slots_.size()) return false;
    if (name.empty()) {
        slots_[slot].attachment = nullptr;
        return true;
    }
    const SkeletonData::Attachment* a = findAttachment(slot, name);
    if (!a) return false;
    slots_[slot].attachment = a;
    return true;
}

}  // namespace engine
