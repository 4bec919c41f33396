/*
 * Finds the parts of a loaded skeleton by name. Most lists are searched front to back, while
 * animations go through an index that indexAnimations() must build once their list is complete.
 * The pointers handed out lead into the vectors, so they are good only while those do not grow.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

namespace engine {

namespace {
// The first match wins; -1 means there is none.
template <class T>
int indexByName(const std::vector<T>& items, std::string_view name) {
    auto it = std::find_if(items.begin(), items.end(), [&](const T& item) { return item.name == name; });
    return it == items.end() ? -1 : int(it - items.begin());
}
}  // namespace

const SkeletonData::Attachment* SkeletonData::Skin::find(int slot, std::string_view attachment) const {
    if (slot < 0 || size_t(slot) >= slots.size()) return nullptr;
    int i = indexByName(slots[slot], attachment);
    return i < 0 ? nullptr : &slots[slot][i];
}

int SkeletonData::findBone(std::string_view name) const {
    return indexByName(bones, name);
}
int SkeletonData::findSlot(std::string_view name) const {
    return indexByName(slots, name);
}

const SkeletonData::Skin* SkeletonData::findSkin(std::string_view name) const {
    int i = indexByName(skins, name);
    return i < 0 ? nullptr : &skins[i];
}

const SkeletonAnimationData* SkeletonData::findAnimation(std::string_view name) const {
    auto it = animationIndex_.find(std::string(name));
    return it == animationIndex_.end() ? nullptr : &animations[it->second];
}

// If two animations share a name, the later one is found.
void SkeletonData::indexAnimations() {
    animationIndex_.clear();
    for (size_t i = 0; i < animations.size(); ++i) animationIndex_[animations[i].name] = i;
}

}  // namespace engine
