#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Scheduler.h"
#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/EventListener.h"

namespace engine {

class Renderer;

// A node of the scene tree. The tree owns its nodes: a parent holds its children through Ptr, a child
// knows its parent by a plain pointer. Coordinates are points with y up; rotation is in degrees
// clockwise; the anchor point is a fraction of the content size.
class Node : public Ref {
  public:
    static Ptr<Node> create() { return make<Node>(); }
    Node() = default;
    ~Node() override;

    // --- tree
    void addChild(Ptr<Node> child);
    void addChild(Ptr<Node> child, int localZOrder);
    void addChild(Ptr<Node> child, int localZOrder, int tag);
    void addChild(Ptr<Node> child, int localZOrder, const std::string& name);
    void removeChild(Node* child, bool cleanup = true);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    void removeAllChildren();
    void removeAllChildrenWithCleanup(bool cleanup);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    template <class T>
    T* getChildByName(const std::string& name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }
    // Children in drawing order: z ascending, ties in insertion order.
    const std::vector<Ptr<Node>>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }

    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    // --- geometry
    virtual void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    Vec2 getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    virtual void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Vec2 getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
    virtual void setContentSize(Size s) { size_ = s; }
    const Size& getContentSize() const { return size_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) { scaleX_ = sx, scaleY_ = sy; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    // The x scale; as in most engines it stands for the uniform scale.
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    float getRotation() const { return rotation_; }
    // Layers place their bottom-left corner at the position whatever their anchor, which then only
    // serves as the centre of scaling and rotation.
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    // The rectangle (0,0)-(content size) in the parent's space.
    Rect getBoundingBox() const;
    Affine getNodeToParentTransform() const;
    Affine getNodeToWorldTransform() const;
    Affine getWorldToNodeTransform() const { return getNodeToWorldTransform().inverted(); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    // Relative to the anchor point rather than the bottom-left corner.
    Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const;
    Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const;

    // --- look
    virtual void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    // Visible itself and under visible ancestors only.
    bool isShown() const;
    // Whether a window point lies on the node's content rectangle, wherever the tree puts it.
    bool containsWorldPoint(Vec2 point) const;
    virtual void setColor(Color3B c) { color_ = c; }
    Color3B getColor() const { return color_; }
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t getOpacity() const { return opacity_; }
    // With cascading on, children are drawn with this node's opacity multiplied into theirs.
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }

    // --- running state
    bool isRunning() const { return running_; }
    // Called when the node joins a running scene (parent first, then children).
    virtual void onEnter();
    // Called after onEnter, once the node's scene is showing.
    virtual void onEnterTransitionDidFinish();
    // Called when the node leaves the running scene (children first, then the node).
    virtual void onExit();
    // Stops the node's actions, timers and listeners, and those of its children.
    virtual void cleanup();
    void setOnEnterCallback(std::function<void()> cb) { onEnterCallback_ = std::move(cb); }
    void setOnEnterTransitionDidFinishCallback(std::function<void()> cb) {
        onEnterDoneCallback_ = std::move(cb);
    }
    void setOnExitCallback(std::function<void()> cb) { onExitCallback_ = std::move(cb); }

    // --- actions
    Action* runAction(Ptr<Action> action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const { return actions_.size(); }

    // --- timers owned by the node: paused while it is out of the scene, dropped on cleanup
    Scheduler::Handle schedule(Scheduler::Callback callback, float interval = 0);
    Scheduler::Handle scheduleOnce(std::function<void()> callback, float delay);
    void unschedule(Scheduler::Handle handle);
    void unscheduleAllCallbacks();

    // --- input: listeners owned by the node; they hear nothing while it is out of the scene
    EventListener* addEventListener(Ptr<EventListener> listener);
    void removeEventListener(EventListener* listener);
    void removeAllEventListeners();
    const std::vector<Ptr<EventListener>>& getEventListeners() const { return listeners_; }

    // --- drawing
    // Draws the node and its subtree: children below z 0, then the node, then the rest.
    virtual void visit(Renderer& renderer, const Affine& parentTransform, float parentOpacity);
    // Draws this node alone; `transform` maps its content rectangle to the window.
    virtual void draw(Renderer& renderer, const Affine& transform, float opacity);

  protected:
    void insertChild(Ptr<Node> child, int z);

  private:
    void pauseTimers(bool paused);

    Node* parent_ = nullptr;
    std::vector<Ptr<Node>> children_;
    int localZ_ = 0;
    int tag_ = -1;
    std::string name_;

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool ignoreAnchor_ = false;

    bool visible_ = true;
    Color3B color_;
    uint8_t opacity_ = 255;
    bool cascadeOpacity_ = false;

    bool running_ = false;
    std::function<void()> onEnterCallback_, onEnterDoneCallback_, onExitCallback_;

    std::vector<Ptr<Action>> actions_;
    std::vector<Scheduler::Handle> timers_;
    std::vector<Ptr<EventListener>> listeners_;
};

}  // namespace engine
