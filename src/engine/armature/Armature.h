#pragma once

#include <string>
#include <vector>

#include "engine/armature/ArmatureData.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

namespace engine {

// A registered armature shown as a tree of bone nodes, each carrying a sprite of its frame centred on
// it. Its origin is the armature's origin. An animation played once holds its last frame.
class Armature : public Node {
  public:
    // An unknown name gives an empty node, with a log line.
    static Ptr<Armature> create(const std::string& name);
    explicit Armature(Ptr<ArmatureData> data);

    bool isValid() const { return data_ != nullptr; }
    // False, with a log line, for an unknown animation; what plays then goes on.
    bool play(const std::string& animation, bool loop = false);
    bool playWithIndex(int index, bool loop = false);
    const ArmatureData::Animation* getCurrentAnimation() const { return current_; }
    float getTime() const { return time_; }
    // Played once to its end.
    bool isComplete() const { return current_ && !loop_ && time_ >= current_->duration; }
    // The node of a bone, or null.
    Node* getBone(const std::string& name) const;
    Sprite* getDisplay(const std::string& boneName) const;

    // Advances the animation by dt seconds; runs every frame while the node is in the scene.
    void update(float dt);
    void onEnter() override;

  private:
    void start(const ArmatureData::Animation* animation, bool loop);
    void pose();
    void show(size_t bone, const ArmatureData::Pose& pose);

    Ptr<ArmatureData> data_;
    std::vector<Node*> bones_;       // owned by the tree
    std::vector<Sprite*> displays_;  // children of the bones
    std::vector<std::string> frames_;
    const ArmatureData::Animation* current_ = nullptr;
    bool loop_ = false;
    float time_ = 0;
    Scheduler::Handle ticker_ = 0;
};

}  // namespace engine
