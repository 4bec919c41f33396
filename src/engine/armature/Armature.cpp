/*
 * Builds a tree of bone nodes from shared armature data and moves it through time. The constructor
 * makes a node and a sprite for each bone. After that, starting an animation and each tick both
 * end in pose, which works out a pose per bone and hands it to show, where the nodes are written.
 * The node, sprite and frame vectors share the bone index of the data, so their order and length
 * must match it.
 */
#include "engine/armature/Armature.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"

namespace engine {

Ptr<Armature> Armature::create(const std::string& name) {
    ArmatureData* data = Director::getInstance().getArmatureDataManager().getArmatureData(name);
    if (!data) Log::print("armature \"", name, "\" is not registered");
    return make<Armature>(Ptr<ArmatureData>(data));
}

Armature::Armature(Ptr<ArmatureData> data) : data_(std::move(data)) {
    if (!data_) return;
    for (const auto& bone : data_->bones) {
        auto node = Node::create();
        auto display = Sprite::create();
        node->addChild(display);
        // The data lists parents before children, so the parent's node is already in bones_; -1
        // hangs the bone on the armature itself.
        Node* parent = bone.parent < 0 ? static_cast<Node*>(this) : bones_[bone.parent];
        parent->addChild(node, bone.z);
        bones_.push_back(node);
        displays_.push_back(display);
    }
    // An empty string here would equal the frame of a bone that shows nothing, and show would
    // return before hiding its sprite.
    frames_.assign(bones_.size(), "\n");  // no frame shown yet, not even "none"
    for (size_t i = 0; i < bones_.size(); ++i) show(i, data_->bones[i].setup);
}

bool Armature::play(const std::string& animation, bool loop) {
    if (!data_) return false;
    const ArmatureData::Animation* a = data_->findAnimation(animation);
    if (!a) {
        Log::print("armature \"", data_->name, "\" has no animation \"", animation, "\"");
        return false;
    }
    start(a, loop);
    return true;
}

bool Armature::playWithIndex(int index, bool loop) {
    if (!data_) return false;
    if (index < 0 || size_t(index) >= data_->animations.size()) {
        Log::print("armature \"", data_->name, "\" has no animation ", index);
        return false;
    }
    start(&data_->animations[index], loop);
    return true;
}

Node* Armature::getBone(const std::string& name) const {
    int i = data_ ? data_->findBone(name) : -1;
    return i < 0 ? nullptr : bones_[i];
}

Sprite* Armature::getDisplay(const std::string& boneName) const {
    int i = data_ ? data_->findBone(boneName) : -1;
    return i < 0 ? nullptr : displays_[i];
}

void Armature::start(const ArmatureData::Animation* animation, bool loop) {
    // Points into the animations vector of data_, which must not change while an animation is
    // current.
    current_ = animation;
    loop_ = loop;
    time_ = 0;
    pose();
}

void Armature::update(float dt) {
    if (!current_) return;
    time_ += dt;
    float duration = current_->duration;
    // With a duration of 2, a time of 2.5 becomes 0.5 when looping and 2 when not. A zero duration
    // stays at 0, since fmod by zero gives NaN.
    if (time_ >= duration) time_ = loop_ && duration > 0 ? std::fmod(time_, duration) : duration;
    pose();
}

void Armature::onEnter() {
    Node::onEnter();
    // Cleanup drops the node's timers; an armature added again starts ticking again.
    if (data_ && !Director::getInstance().getScheduler().isScheduled(ticker_))
        ticker_ = schedule([this](float dt) { update(dt); });
}

void Armature::pose() {
    std::vector<bool> keyed(bones_.size(), false);
    for (const auto& track : current_->tracks) {
        const auto& keys = track.keys;
        if (keys.empty()) continue;
        keyed[track.bone] = true;
        // Finds the first key later than time_, so among keys at the same time the last one
        // counts.
        auto next = std::upper_bound(keys.begin(), keys.end(), time_,
                                     [](float t, const ArmatureData::Key& k) { return t < k.time; });
        if (next == keys.begin() || next == keys.end() || (next - 1)->stepped) {
            show(track.bone, next == keys.begin() ? next->pose : (next - 1)->pose);
            continue;
        }
        const ArmatureData::Key& from = *(next - 1);
        float span = next->time - from.time;
        // Between keys at 1 and 3, a time of 1.5 gives 0.25, so an x going from 10 to 30 is 15.
        float f = span > 0 ? (time_ - from.time) / span : 1;
        auto mix = [f](float a, float b) { return a + (b - a) * f; };
        const auto &a = from.pose, &b = next->pose;
        // Rotation is mixed as a plain number, so 350 to 10 turns back through 180. The frame name
        // can't be mixed and stays the earlier key's.
        show(track.bone, {mix(a.x, b.x), mix(a.y, b.y), mix(a.rotation, b.rotation), mix(a.scaleX, b.scaleX),
                          mix(a.scaleY, b.scaleY), mix(a.opacity, b.opacity), a.frame});
    }
    // Bones without keys here return to their setup pose, so nothing lingers from the animation
    // played before.
    for (size_t i = 0; i < bones_.size(); ++i)
        if (!keyed[i]) show(i, data_->bones[i].setup);
}

void Armature::show(size_t bone, const ArmatureData::Pose& pose) {
    Node* node = bones_[bone];
    node->setPosition(pose.x, pose.y);
    node->setRotation(pose.rotation);
    node->setScale(pose.scaleX, pose.scaleY);
    Sprite* display = displays_[bone];
    display->setOpacity(uint8_t(std::lround(pose.opacity)));
    // Only a change of frame looks it up, so a missing frame is reported once per switch.
    if (frames_[bone] == pose.frame) return;
    frames_[bone] = pose.frame;
    display->setVisible(!pose.frame.empty());
    if (!pose.frame.empty()) display->setSpriteFrame(pose.frame);
}

}  // namespace engine
