/*
 * Computes size, scale and position of layout nodes from their data, their parent and the screen.
 * add() fits a node once and remembers it if the screen can affect it, and refresh() fits the
 * remembered ones again when the screen has changed. Parents must be added before their children,
 * because a child's fit reads its parent's size.
 */
#include "engine/layout/ScreenFit.h"

#include "engine/Engine.h"
#include "engine/layout/Layout.h"
#include "engine/layout/NodeData.h"
#include "engine/layout/Timelines.h"

namespace zizovu {
namespace {

using Screen = NodeData::Screen;

/// How much a node that covers the width must grow, as long as its own width falls short of the screen's.
float widening(float width, Size screen)
{
    // A width of 480 on a screen 600 wide gives 1.25, one of 700 gives 1.
    return width > 0 ? std::max(1.F, screen.width / width) : 1;
}

Size sizeFor(const Node& node, const NodeData& data, Size screen)
{
    auto size = node.size();
    if (data.fill) {
        const auto parent = node.parent()->size();
        // The margin counts on both sides: 10 and 20 in a parent of 300 by 200 leave 280 by 160.
        // Margins larger than the parent give 0, not a negative size.
        size = {std::max(parent.width - 2 * data.fill->x, 0.F), std::max(parent.height - 2 * data.fill->y, 0.F)};
    }
    if (data.screen == Screen::stretch || data.screen == Screen::wide)
        size.width = screen.width;
    if (data.screen == Screen::stretch || data.screen == Screen::tall)
        size.height = screen.height;
    // Grown by its scale, it is then as tall as the screen.
    if (data.screen == Screen::tall_cover)
        size.height = screen.height / widening(size.width, screen);
    return size;
}

float zoomFor(Size size, const NodeData& data, Size screen)
{
    // Keeps the divisions below from dividing by zero.
    if (size.width <= 0 || size.height <= 0)
        return 1;
    // The larger ratio leaves no gap, whereas "fit" takes the smaller one to stay inside its box.
    if (data.screen == Screen::cover)
        return std::max(screen.width / size.width, screen.height / size.height);
    if (data.screen == Screen::tall_cover)
        return widening(size.width, screen);
    return data.fit ? std::min(data.fit->width / size.width, data.fit->height / size.height) : 1;
}

Vec2 positionFor(Size parent, const NodeData& data, Size screen)
{
    const auto position = data.at.value_or(Vec2{parent.width * data.from.x, parent.height * data.from.y} + data.offset);
    if (!data.pin)
        return position;
    // Moves the node by its share of what the screen has beyond the play area. Pinned to the right
    // on a screen 600 wide, it moves by 0.5 * 120 = 60; pinned to the centre, it stays.
    return position + Vec2{(data.pin->x - 0.5) * (screen.width - play_area_size.width),
                           (data.pin->y - 0.5) * (screen.height - play_area_size.height)};
}

} // namespace

void ScreenFit::add(Node& node, const NodeData& data, bool parent_follows_screen)
{
    screen_ = node.engine().designSize();
    node.setScale(data.pose.scale);
    // Starts from the node's present position, so that the first fit puts it exactly at the
    // computed one.
    Fitted fitted{node, &data, node.position()};
    fit(fitted, screen_);
    if (data.pin || data.screen || parent_follows_screen)
        followers_.push_back(std::move(fitted));
}

bool ScreenFit::resizesWithScreen(const NodeData& data, bool parent_follows_screen)
{
    // "cover" is left out because it changes the scale and not the size, so children that fill the
    // node need no new fit.
    return (data.screen && data.screen != Screen::cover) || (data.fill && parent_follows_screen);
}

void ScreenFit::refresh(Size screen)
{
    // Stores the new size and compares the old one, so that a draw without a resize ends here.
    if (std::exchange(screen_, screen) == screen)
        return;
    for (auto& fitted : followers_)
        if (fitted.node && fitted.node->parent())
            fit(fitted, screen);
}

void ScreenFit::fit(Fitted& fitted, Size screen)
{
    auto& node = *fitted.node;
    const auto& data = *fitted.data;
    if (const auto size = sizeFor(node, data, screen); size != node.size())
        node.setSize(size);
    if (data.fit || data.screen == Screen::cover || data.screen == Screen::tall_cover) {
        // Starts from the scale in the data and not the node's own, or the zoom would build up
        // with each resize.
        node.setScale(data.pose.scale * zoomFor(node.size(), data, screen));
        node.attachment<RestPose>().pose.scale = node.scale();
    }
    const auto position = positionFor(node.parent()->size(), data, screen);
    // Replaces only the computed part of the position and keeps any displacement added since. A
    // node moved from 100 to 130 whose place becomes 160 goes to 190.
    node.setPosition(node.position() - std::exchange(fitted.position, position) + position);
}

} // namespace zizovu
