#pragma once

#include "core/Weak.h"
#include "engine/Action.h"
#include "engine/Events.h"
#include "engine/Paint.h"

#include <any>
#include <forward_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zizovu {

class Canvas;
class Engine;

/// An optional point or size that can be given as two numbers in one pair of braces.
template <class Pair>
struct OptionalPair : std::optional<Pair> {
    OptionalPair() = default;
    OptionalPair(Pair pair) : std::optional<Pair>(pair) {}
    OptionalPair(auto first, auto second) : OptionalPair(Pair(first, second)) {}
};

/// How a child is put into its parent. What is left out stays as the node has it.
struct Placement {
    OptionalPair<Vec2> at;
    std::optional<int> z;
    std::string name;
    std::optional<float> scale;
    OptionalPair<Vec2> anchor;
    std::optional<float> rotation;
    OptionalPair<Size> size;
    std::optional<float> opacity;
    std::optional<Color> color;
    std::optional<bool> visible;
};

/// One element of a scene. A parent owns its children and places them from its own lower left corner; they inherit its
/// transform, colour and opacity. No node may outlive its engine.
class Node : public Mortal {
public:
    explicit Node(Engine& engine, Size size = {});
    virtual ~Node();

    Engine& engine() const { return engine_; }

    // The tree.

    /// Builds a `T` from the engine and the arguments.
    template <class T = Node, class... Arguments>
    T& add(const Placement& placement = {}, Arguments&&... arguments)
    {
        return add(std::make_unique<T>(engine_, std::forward<Arguments>(arguments)...), placement);
    }

    template <class T>
    T& add(std::unique_ptr<T> child, const Placement& placement = {})
    {
        auto& added = *child;
        adopt(std::move(child), placement);
        return added;
    }

    /// Takes the node out of its parent, alive: its actions wait and its handles hold. Null without a parent.
    std::unique_ptr<Node> detach();
    /// Safe from any callback: the subtree stops and its handles go null at once, and it is freed when the step ends.
    /// Does nothing without a parent.
    void removeFromParent();
    void removeAllChildren();

    Node* parent() const { return parent_; }
    /// In drawing order: by z, then by arrival. Do not add or remove children while looping over them.
    const std::vector<std::unique_ptr<Node>>& children() const;
    /// Whether this is `ancestor` or lies below it.
    bool isWithin(const Node& ancestor) const;
    /// Whether the node is in the top scene.
    bool isRunning() const;

    /// The nearest descendant of that name; null when there is none or it is no `T`.
    template <class T = Node>
    T* tryFind(std::string_view name) const
    {
        return dynamic_cast<T*>(findNamed(name));
    }

    /// As `tryFind`, but a failure is logged and answered with a harmless node outside any scene, under a parent of its
    /// own.
    template <class T = Node>
    T& find(std::string_view name) const
    {
        if (auto* found = tryFind<T>(name))
            return *found;
        return static_cast<T&>(standIn(name, std::make_unique<T>(engine_)));
    }

    /// Visits this node and its descendants in drawing order, passing over hidden subtrees. `visit` must not add,
    /// remove or reorder nodes.
    void walk(const std::function<void(Node&)>& visit);
    /// As `walk`, but passing over the children that a view knows to be out of its sight: what a frame draws.
    void walkInSight(const std::function<void(Node&)>& visit);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// What a player reads on this node itself, and the name of the picture it shows.
    virtual std::string_view shownText() const { return {}; }
    virtual std::string_view shownPicture() const { return {}; }

    /// This node's one `T`, made on first use: for helpers that keep state on a node of any class.
    template <class T>
    T& attachment()
    {
        for (auto& held : attachments_)
            if (auto* found = std::any_cast<T>(&held))
                return *found;
        return attachments_.emplace_front().emplace<T>();
    }

    // Place and shape.

    void apply(const Placement& placement);
    /// Where the anchor lies in the parent.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    /// In shares of the size: (0, 0) for a plain node, the centre for sprites and labels.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Size size() const { return size_; }
    void setSize(Size size);
    Vec2 scale() const { return scale_; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(Vec2 scale) { scale_ = scale; }
    /// Degrees clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// Children below 0 are drawn behind their parent.
    int z() const { return z_; }
    void setZ(int z);

    Transform transformToParent() const;
    Transform transformToWorld() const;
    Vec2 toWorld(Vec2 local) const { return transformToWorld().apply(local); }
    Vec2 toLocal(Vec2 world) const { return transformToWorld().inverse().apply(world); }
    /// Where the anchor lies in the world.
    Vec2 worldPosition() const { return parent_ ? parent_->toWorld(position_) : position_; }
    Rect boundsInParent() const { return transformToParent().bounds({{}, size_}); }
    Rect boundsInWorld() const { return transformToWorld().bounds({{}, size_}); }
    /// Whether the point lies in [0, width) by [0, height) of this node.
    bool contains(Vec2 world) const;

    // Look.

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether the node and all its ancestors are visible.
    bool isShown() const;
    float opacity() const { return opacity_; }
    void setOpacity(float opacity);
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    /// Blend and shader hold for this node's own drawing alone. Under the overlay shader so do colour and opacity.
    Blend blend() const { return blend_; }
    void setBlend(Blend blend) { blend_ = blend; }
    Shader shader() const { return shader_; }
    void setShader(Shader shader) { shader_ = shader; }
    /// Draws the whole subtree in gray.
    bool isGray() const { return gray_; }
    void setGray(bool gray) { gray_ = gray; }

    /// Draws the subtree under a parent painted with `inherited`.
    void render(Canvas& canvas, const Paint& inherited);

    // Actions. They advance only while the node is in the top scene, in the order in which they were started.

    ActionHandle run(Action action);
    /// Short for a sequence of a delay and a call.
    ActionHandle after(double seconds, std::function<void()> callback);
    void stopAllActions();
    int runningActions() const;
    /// Holds this node's actions, present and future, and its ticks; not its children's.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    // Input. Each call replaces the earlier handler of its kind.

    void onTouch(TouchListener listener);
    void onWheel(std::function<bool(const Wheel&)> handler);
    void onKey(std::function<bool(const KeyEvent&)> handler);
    /// Called while the node has the focus (`Input::setFocus`).
    void onText(std::function<void(const TextEvent&)> handler);
    const Listeners* listeners() const { return listeners_.get(); }
    /// Off: nothing in the subtree takes touches or the wheel.
    bool touchesEnabled() const { return touches_enabled_; }
    void setTouchesEnabled(bool enabled) { touches_enabled_ = enabled; }
    /// Whether this node hides its subtree at that point, so that no touch begins there.
    virtual bool clipsAway(Vec2 /*world*/) const { return false; }

protected:
    /// Draws the node itself, between its children below z 0 and the others. It must not change the tree.
    virtual void draw(Canvas& /*canvas*/, const Paint& /*paint*/) {}
    /// Draws the node and its children; overridden to clip them.
    virtual void drawSubtree(Canvas& canvas, const Paint& own, const Paint& for_children);
    /// The children that may be seen, in drawing order; a view that can tell which lie outside it leaves those out.
    virtual std::span<const std::unique_ptr<Node>> childrenInSight() { return children(); }
    /// Whether the children inherit this node's own colour and opacity.
    virtual bool tintsChildren() const { return shader_ != Shader::overlay; }
    /// Called after the size has changed.
    virtual void resized() {}
    /// Called after a child has arrived, has left or has changed its size.
    virtual void childChanged() {}
    /// Called once a step, among the actions, after `setTicking(true)`. It does not count as an action.
    virtual void tick() {}
    void setTicking(bool ticking);

private:
    friend class Engine;

    static void inDrawingOrder(std::span<const std::unique_ptr<Node>> children, const auto& visit_self,
                               const auto& visit_child)
    {
        auto child = children.begin();
        const auto end = children.end();
        for (; child != end && (*child)->z_ < 0; ++child)
            visit_child(**child);
        visit_self();
        for (; child != end; ++child)
            visit_child(**child);
    }

    void adopt(std::unique_ptr<Node> child, const Placement& placement);
    void enter(const Node* scene);
    /// Stops what it runs; the first time, for its whole tree as well.
    void retire();
    Node* findNamed(std::string_view name) const;
    Node& standIn(std::string_view name, std::unique_ptr<Node> node) const;
    Listeners& ownListeners();

    Engine& engine_;
    Node* parent_ = nullptr;
    const Node* scene_ = nullptr;
    mutable std::vector<std::unique_ptr<Node>> children_;
    mutable bool children_sorted_ = true;
    /// Its tree has been told to stop, so that freeing a deep tree tells each node once, not once a level above it.
    bool retired_ = false;
    int arrivals_ = 0;
    int arrival_ = 0;
    std::size_t place_ = 0; ///< Where it stands among its parent's children.
    int z_ = 0;
    std::string name_;

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;

    float opacity_ = opaque;
    Color color_;
    Blend blend_ = Blend::normal;
    Shader shader_ = Shader::normal;
    bool gray_ = false;
    bool visible_ = true;
    bool paused_ = false;
    bool touches_enabled_ = true;

    std::vector<ActionHandle> actions_;
    ActionHandle ticks_;
    std::unique_ptr<Listeners> listeners_;
    std::forward_list<std::any> attachments_;
};

} // namespace zizovu
