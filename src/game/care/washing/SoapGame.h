#pragma once

#include <string_view>

#include "game/care/HitTestDomain.h"
#include "game/care/ToolGameLayer.h"

namespace engine {
class Node;
class SkeletonAnimation;
}  // namespace engine

namespace game {

// The soap lathers the dog where it goes and turns big foam there back into lather. Its class also
// holds the attachment switches that every tool game and the dog's bathroom reset use.
class SoapGame : public ToolGameLayer {
  public:
    SoapGame();

    // The hit test: shows (each hit slot's AttachName) or empties every quad of `group` that the tool is
    // over, and lists the hits. A quad whose slot is missing from `tables.info` is passed over.
    static HitResult setIsShowAttachMentFunc(const engine::Node* tool, engine::SkeletonAnimation* skeleton,
                                             const PetNode::AttachmentTables& tables, std::string_view group,
                                             bool show, const HitOptions& options = {});

    void updateSoap();

  private:
    void updateTool() override { updateSoap(); }
};

}  // namespace game
