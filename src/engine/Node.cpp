#include "engine/Node.h"

#include "engine/Engine.h"

namespace zizovu {

Node::Node(Engine& engine, Size size) : engine_(engine), size_(size) {}

Node::~Node()
{
    retire();
}

void Node::adopt(std::unique_ptr<Node> child, const Placement& placement)
{
    child->apply(placement);
    child->parent_ = this;
    child->arrival_ = ++arrivals_;
    child->enter(scene_);
    if (!children_.empty() && child->z_ < children_.back()->z_)
        children_sorted_ = false;
    child->place_ = children_.size();
    children_.push_back(std::move(child));
    childChanged();
}

void Node::enter(const Node* scene)
{
    if (std::exchange(scene_, scene) != scene)
        for (const auto& child : children_)
            child->enter(scene);
}

void Node::retire()
{
    expire();
    stopAllActions();
    ticks_.stop();
    scene_ = nullptr;
    // What a node was given after that, its own destructor stops.
    if (std::exchange(retired_, true))
        return;
    for (const auto& child : children_)
        child->retire();
}

std::unique_ptr<Node> Node::detach()
{
    if (!parent_)
        return nullptr;
    auto* parent = std::exchange(parent_, nullptr);
    auto& siblings = parent->children_;
    // The last child takes the place, and the next look at the children sorts them again: a parent of thousands
    // loses many in one frame.
    auto self = std::move(siblings[place_]);
    if (place_ + 1 < siblings.size()) {
        siblings[place_] = std::move(siblings.back());
        siblings[place_]->place_ = place_;
        parent->children_sorted_ = false;
    }
    siblings.pop_back();
    enter(nullptr);
    parent->childChanged();
    return self;
}

void Node::removeFromParent()
{
    if (parent_)
        engine_.bury(detach());
}

void Node::removeAllChildren()
{
    for (auto& child : std::exchange(children_, {})) {
        child->parent_ = nullptr;
        engine_.bury(std::move(child));
    }
}

const std::vector<std::unique_ptr<Node>>& Node::children() const
{
    if (!std::exchange(children_sorted_, true)) {
        std::ranges::sort(children_, {}, [](const auto& child) { return std::pair(child->z_, child->arrival_); });
        for (std::size_t place = 0; place < children_.size(); ++place)
            children_[place]->place_ = place;
    }
    return children_;
}

bool Node::isWithin(const Node& ancestor) const
{
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

bool Node::isRunning() const
{
    return scene_ && scene_ == &engine_.scene();
}

Node* Node::findNamed(std::string_view name) const
{
    std::vector<const Node*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->children()) {
            if (child->name_ == name)
                return child.get();
            if (!child->children_.empty())
                queue.push_back(child.get());
        }
    }
    return nullptr;
}

Node& Node::standIn(std::string_view name, std::unique_ptr<Node> node) const
{
    engine_.log().missing(name);
    // Code that takes a found node for real may go on to its parent, so a stand-in has one of its own.
    auto& holder = *engine_.stand_ins_.emplace_back(engine_.make());
    return holder.add(std::move(node));
}

void Node::walk(const std::function<void(Node&)>& visit)
{
    if (visible_)
        inDrawingOrder(
            children(), [&] { visit(*this); }, [&](Node& child) { child.walk(visit); });
}

void Node::walkInSight(const std::function<void(Node&)>& visit)
{
    if (visible_)
        inDrawingOrder(
            childrenInSight(), [&] { visit(*this); }, [&](Node& child) { child.walkInSight(visit); });
}

void Node::apply(const Placement& placement)
{
    if (!placement.name.empty())
        name_ = placement.name;
    position_ = placement.at.value_or(position_);
    anchor_ = placement.anchor.value_or(anchor_);
    rotation_ = placement.rotation.value_or(rotation_);
    color_ = placement.color.value_or(color_);
    visible_ = placement.visible.value_or(visible_);
    setZ(placement.z.value_or(z_));
    setSize(placement.size.value_or(size_));
    setOpacity(placement.opacity.value_or(opacity_));
    if (placement.scale)
        setScale(*placement.scale);
}

void Node::setSize(Size size)
{
    if (std::exchange(size_, size) == size)
        return;
    resized();
    if (parent_)
        parent_->childChanged();
}

void Node::setZ(int z)
{
    if (std::exchange(z_, z) != z && parent_) {
        arrival_ = ++parent_->arrivals_;
        parent_->children_sorted_ = false;
    }
}

Transform Node::transformToParent() const
{
    auto transform = Transform::of(position_, rotation_, scale_);
    transform.offset = transform.apply({-anchor_.x * size_.width, -anchor_.y * size_.height});
    return transform;
}

Transform Node::transformToWorld() const
{
    return parent_ ? parent_->transformToWorld() * transformToParent() : transformToParent();
}

bool Node::contains(Vec2 world) const
{
    const auto [x, y] = toLocal(world);
    return x >= 0 && x < size_.width && y >= 0 && y < size_.height;
}

bool Node::isShown() const
{
    return visible_ && (!parent_ || parent_->isShown());
}

void Node::setOpacity(float opacity)
{
    opacity_ = std::clamp(opacity, 0.0F, opaque);
}

void Node::render(Canvas& canvas, const Paint& inherited)
{
    if (!visible_ || inherited.alpha <= 0)
        return;
    auto placed = inherited.placed(transformToParent());
    if (gray_)
        placed.shader = Shader::gray;
    auto own = placed.tinted(color_, opacity_);
    const auto for_children = tintsChildren() ? own : placed;
    own.blend = blend_;
    if (shader_ != Shader::normal)
        own.shader = shader_;
    drawSubtree(canvas, own, for_children);
}

void Node::drawSubtree(Canvas& canvas, const Paint& own, const Paint& for_children)
{
    inDrawingOrder(
        childrenInSight(),
        [&] {
            if (own.shows())
                draw(canvas, own);
        },
        [&](Node& child) { child.render(canvas, for_children); });
}

ActionHandle Node::run(Action action)
{
    std::erase_if(actions_, [](const ActionHandle& handle) { return !handle.running(); });
    return actions_.emplace_back(engine_.scheduler_.start(*this, std::move(action)));
}

ActionHandle Node::after(double seconds, std::function<void()> callback)
{
    return run(sequence(delay(seconds), call(std::move(callback))));
}

void Node::stopAllActions()
{
    for (auto& action : actions_)
        action.stop();
    actions_.clear();
}

int Node::runningActions() const
{
    return static_cast<int>(std::ranges::count_if(actions_, &ActionHandle::running));
}

void Node::setTicking(bool ticking)
{
    if (!ticking)
        ticks_.stop();
    else if (!ticks_.running())
        ticks_ = engine_.scheduler_.start(*this, everyStep([this] { tick(); }));
}

Listeners& Node::ownListeners()
{
    if (!listeners_)
        listeners_ = std::make_unique<Listeners>();
    return *listeners_;
}

void Node::onTouch(TouchListener listener)
{
    ownListeners().touch = std::move(listener);
}

void Node::onWheel(std::function<bool(const Wheel&)> handler)
{
    ownListeners().wheel = std::move(handler);
}

void Node::onKey(std::function<bool(const KeyEvent&)> handler)
{
    ownListeners().key = std::move(handler);
}

void Node::onText(std::function<void(const TextEvent&)> handler)
{
    ownListeners().text = std::move(handler);
}

} // namespace zizovu
