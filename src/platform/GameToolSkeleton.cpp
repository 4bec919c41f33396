// The skeleton calls of GameTool, over the engine's skeleton runtime.
#include <nlohmann/json.hpp>

#include "engine/skeleton/SkeletonAnimation.h"
#include "platform/GameTool.h"

namespace platform {

using engine::SkeletonAnimation;
using engine::SkeletonData;

namespace {
// What a slot shows, else what it shows in the setup pose, else the first it can show under the skin.
const std::string* attachmentOf(const engine::Skeleton& skeleton, size_t slot) {
    const auto& s = skeleton.getSlots()[slot];
    if (s.attachment) return &s.attachment->name;
    if (!s.data->attachment.empty() && skeleton.findAttachment(int(slot), s.data->attachment))
        return &s.data->attachment;
    for (const SkeletonData::Skin* skin : {skeleton.getSkin(), &skeleton.getData().skins.front()})
        if (skin && !skin->slots[slot].empty()) return &skin->slots[slot].front().name;
    return nullptr;
}
}  // namespace

std::string GameTool::getAttachmentWithSpineSkeleton(SkeletonAnimation* skeleton) {
    nlohmann::ordered_json info = nlohmann::ordered_json::object();
    if (!skeleton || !skeleton->isValid()) return info.dump();
    const engine::Skeleton& sk = *skeleton->getSkeleton();
    for (size_t i = 0; i < sk.getSlots().size(); ++i) {
        const std::string& slot = sk.getSlots()[i].data->name;
        if (const std::string* attachment = attachmentOf(sk, i))
            info[slot] = {{"SlotName", slot}, {"AttachName", *attachment}};
    }
    return info.dump();
}

std::string GameTool::getRectVecWithSpineSkeleton(SkeletonAnimation* skeleton) {
    nlohmann::ordered_json rects = nlohmann::ordered_json::object();
    if (!skeleton || !skeleton->isValid()) return rects.dump();
    const engine::Skeleton& sk = *skeleton->getSkeleton();
    for (const auto& slot : sk.getSlots()) {
        const SkeletonData::Attachment* a = slot.attachment;
        if (!a) continue;
        engine::Affine t = sk.getBones()[slot.data->bone].world * a->local;
        const engine::Vec2 corners[4] = {
            {0, 0}, {a->size.width, 0}, {a->size.width, a->size.height}, {0, a->size.height}};
        // Named keys rather than "p" + a number: GCC 12 at -O3 takes that concatenation for an overlapping
        // copy (-Wrestrict) and fails a Release build.
        static const char* const kKeys[4] = {"p1", "p2", "p3", "p4"};
        nlohmann::ordered_json entry = {{"name", slot.data->name}};
        for (int i = 0; i < 4; ++i) {
            engine::Vec2 p = t.apply(corners[i]);
            entry[kKeys[i]] = {{"x", p.x}, {"y", p.y}};
        }
        rects[slot.data->name] = std::move(entry);
    }
    return rects.dump();
}

void GameTool::setAttachmentWithSpineSkeleton(SkeletonAnimation* skeleton, const std::string& slotName,
                                              const std::string& attachmentName) {
    if (skeleton) skeleton->setAttachment(slotName, attachmentName == "nil" ? "" : attachmentName);
}

}  // namespace platform
