// The skeleton calls of GameTool, over the engine's skeleton runtime.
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
    // The setup attachment counts only if the skeleton can find it for this slot; otherwise the
    // search goes on to the skins.
    if (!s.data->attachment.empty() && skeleton.findAttachment(int(slot), s.data->attachment))
        return &s.data->attachment;
    // The skeleton's current skin, which may be null, goes before the first skin of the data,
    // which must therefore hold at least one. The result points into the skeleton's data, so the
    // caller copies the name.
    for (const SkeletonData::Skin* skin : {skeleton.getSkin(), &skeleton.getData().skins.front()})
        if (skin && !skin->slots[slot].empty()) return &skin->slots[slot].front().name;
    return nullptr;
}
}  // namespace

SlotAttachments GameTool::getAttachmentWithSpineSkeleton(SkeletonAnimation* skeleton) {
    SlotAttachments info;
    if (!skeleton || !skeleton->isValid()) return info;
    const engine::Skeleton& sk = *skeleton->getSkeleton();
    for (size_t i = 0; i < sk.getSlots().size(); ++i)
        if (const std::string* attachment = attachmentOf(sk, i))
            info[sk.getSlots()[i].data->name] = *attachment;
    return info;
}

SlotQuads GameTool::getRectVecWithSpineSkeleton(SkeletonAnimation* skeleton) {
    SlotQuads quads;
    if (!skeleton || !skeleton->isValid()) return quads;
    const engine::Skeleton& sk = *skeleton->getSkeleton();
    for (const auto& slot : sk.getSlots()) {
        const SkeletonData::Attachment* a = slot.attachment;
        // Only what is on show now has corners; the fallbacks of attachmentOf are not used here.
        if (!a) continue;
        // The attachment's own placement applies first, then the bone's world transform. For a 40
        // x 20 attachment the corners (0,0), (40,0), (40,20) and (0,20) go through both, which
        // keeps the order Quad promises.
        const engine::Affine t = sk.getBones()[slot.data->bone].world * a->local;
        quads[slot.data->name] = {t.apply({0, 0}), t.apply({a->size.width, 0}),
                                  t.apply({a->size.width, a->size.height}), t.apply({0, a->size.height})};
    }
    return quads;
}

void GameTool::setAttachmentWithSpineSkeleton(SkeletonAnimation* skeleton, const std::string& slotName,
                                              const std::string& attachmentName) {
    if (skeleton) skeleton->setAttachment(slotName, attachmentName);
}

}  // namespace platform
