/*
 * Turns NodeData into live nodes, each parent before its children. An included layout gets a
 * builder of its own, so that the timelines and motions inside it belong to it, while the
 * outermost layout's ScreenFit takes the nodes of all levels. For each node the order is size,
 * fit, appearance, children, as the later steps use what the earlier ones have set.
 */
#include "engine/layout/LayoutBuilder.h"

#include "engine/Label.h"
#include "engine/layout/NodeData.h"
#include "engine/layout/ScreenFit.h"
#include "engine/layout/Timelines.h"
#include "engine/layout/makeNode.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PageView.h"

namespace zizovu {
namespace {

using Type = NodeData::Type;

Vec2 defaultAnchor(const NodeData& data)
{
    const auto type = data.type();
    const bool is_about_origin = type == Type::animation || type == Type::particles;
    // An included layout with an "at" is placed by its lower left corner, one without it by its
    // middle.
    return is_about_origin || (type == Type::layout && data.at) ? Vec2{} : Vec2{0.5, 0.5};
}

void addCaption(Node& node, const NodeData& data)
{
    if (data.text && data.type() != Type::label && data.type() != Type::input)
        node.add<Label>({.at = node.size().centre() + data.text_offset, .name = std::string(caption_name)}, *data.text,
                        data.text_style);
}

} // namespace

void LayoutBuilder::buildRoot(const NodeData& data)
{
    layout_.apply({.at = data.at.value_or(Vec2{}),
                   .anchor = data.anchor.value_or(Vec2{}),
                   .size = data.size.value_or(play_area_size)});
    // Must precede dress, which copies the node's scale into the rest pose.
    layout_.setScale(data.pose.scale);
    dress(layout_, data);
    buildContents(data, false);
}

void LayoutBuilder::buildContents(const NodeData& data, bool follows_screen)
{
    buildChildren(layout_, data, follows_screen);
    for (const auto& timeline : data.timelines)
        layout_.timelines_->add(timeline, layout_);
    // Decided last, because dress may have added motions to the same timelines.
    layout_.setTicking(!layout_.timelines_->isIdle());
}

void LayoutBuilder::buildNode(Node& parent, const NodeData& data, bool parent_follows_screen)
{
    auto& node = parent.add(makeNode(parent.engine(), data), {.anchor = data.anchor.value_or(defaultAnchor(data))});
    if (data.size && data.type() != Type::label)
        node.setSize(*data.size);
    // A direct child of a page view's content is a page and takes the view's size, whatever its
    // own data says.
    if (auto* pages = dynamic_cast<PageView*>(parent.parent()); pages && &pages->content() == &parent)
        node.setSize(pages->size());
    // Must precede dress too: the fit may zoom the node, and the rest pose has to hold the zoomed
    // scale.
    outermost_->screen_fit_->add(node, data, parent_follows_screen);
    dress(node, data);

    const bool follows_screen = ScreenFit::resizesWithScreen(data, parent_follows_screen);
    auto* included = dynamic_cast<Layout*>(&node);
    if (!included)
        return buildChildren(node, data, follows_screen);

    LayoutBuilder inner(*included);
    // Passes on the outermost layout and not this one, so that it stays the same at any depth.
    inner.outermost_ = outermost_;
    // The included layout's timelines point into the same data, so it shares the ownership.
    included->source_ = layout_.source_;
    inner.buildContents(data, follows_screen);
    // Only now is the inner family complete. If A includes B and B includes C, B brings B and C,
    // and A ends up with A, B, C.
    layout_.family_.insert(layout_.family_.end(), included->family_.begin(), included->family_.end());
}

void LayoutBuilder::buildChildren(Node& node, const NodeData& data, bool follows_screen)
{
    addBackdrop(node, data, follows_screen);
    auto* view = dynamic_cast<ScrollView*>(&node);
    auto* list = dynamic_cast<ListView*>(&node);
    // Children go into a scroll view's content, while backdrop and caption stay on the view
    // itself. Children of a list do not count as following the screen.
    for (const auto& child : data.children)
        buildNode(view ? view->content() : node, child, follows_screen && !list);
    if (list)
        list->arrange();
    addCaption(node, data);
}

void LayoutBuilder::addBackdrop(Node& node, const NodeData& data, bool follows_screen)
{
    // Static because ScreenFit keeps a pointer to the data. A fill with no margin makes the
    // backdrop as large as its node.
    static const NodeData filling{.fill = Vec2{}};
    if (data.picture && !dynamic_cast<Sprite*>(&node))
        outermost_->screen_fit_->add(node.add<Sprite>({.z = -1}, *data.picture), filling, follows_screen);
}

void LayoutBuilder::dress(Node& node, const NodeData& data)
{
    const auto& pose = data.pose;
    node.apply({.z = data.z,
                .name = data.name,
                .rotation = pose.rotation,
                .opacity = pose.opacity,
                .color = pose.color,
                .visible = data.visible});
    node.setBlend(data.blend);
    // Keeps a node gray that already is.
    node.setGray(data.gray || node.isGray());
    auto& rest = node.attachment<RestPose>().pose = pose;
    rest.scale = node.scale();

    if (data.touch)
        Widget::of(node).setTouchEnabled(*data.touch);
    if (!data.enabled)
        Widget::of(node).setEnabled(false);
    if (data.motion)
        layout_.timelines_->addMotion(*data.motion, node);
}

} // namespace zizovu
