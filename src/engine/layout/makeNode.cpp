/*
 * Turns the data of one layout node into a live node, choosing the class by the data's type and
 * passing on the keys that class understands. The scrolling kinds are dressed in layers: first
 * what is their own, then what every scroll view has, then what every panel has. Optional keys
 * that are unset fall back on a value given here or on the default of the class. The data is only
 * read, so one set can make many nodes.
 */
#include "engine/layout/makeNode.h"

#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/animation/Armature.h"
#include "engine/animation/Particles.h"
#include "engine/layout/Layout.h"
#include "engine/layout/NodeData.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/TextInput.h"

namespace zizovu {
namespace {

using Type = NodeData::Type;
using Direction = NodeData::Direction;

Picture pictureOf(const NodeData& data)
{
    return data.picture.value_or(Picture{});
}

// Every direction but horizontal, an unset one included, gives a vertical axis.
Axis axisOf(const NodeData& data)
{
    return data.direction == Direction::horizontal ? Axis::horizontal : Axis::vertical;
}

std::unique_ptr<Node> dressPanel(std::unique_ptr<Panel> panel, const NodeData& data)
{
    if (data.background)
        panel->setBackground(*data.background, data.background_opacity);
    // Without a clip key the panel is handed back its own setting, so whatever its class starts
    // with stands.
    panel->setClipping(data.clip.value_or(panel->isClipping()));
    return panel;
}

// Must be given the view while its type is still known: dressPanel() returns a plain Node, which
// has no inner size or bounce to set.
std::unique_ptr<Node> dressView(std::unique_ptr<ScrollView> view, const NodeData& data)
{
    view->setInnerSize(data.inner);
    view->setBounce(data.bounce);
    return dressPanel(std::move(view), data);
}

std::unique_ptr<Node> makeList(Engine& engine, const NodeData& data)
{
    auto list = engine.make<ListView>(Size{}, axisOf(data));
    // Here the padding falls back on 0, whereas a text input falls back on the default in its own
    // options.
    list->setSpacing(data.gap, data.padding.value_or(0));
    return dressView(std::move(list), data);
}

std::unique_ptr<Node> makeLabel(Engine& engine, const NodeData& data)
{
    // A copy, since the limits below belong to this label alone and the data stays as it was read.
    auto style = data.text_style;
    // The node's size becomes the room for its text: 200 by 50 wraps lines at 200 and caps the
    // height at 50. Without a size, the limits in the text style stand.
    if (data.size) {
        style.wrap_width = data.size->width;
        style.max_height = data.size->height;
    }
    return engine.make<Label>(data.text.value_or(""), style);
}

std::unique_ptr<Node> makeButton(Engine& engine, const NodeData& data)
{
    auto button = engine.make<Button>(pictureOf(data));
    button->setPressedPicture(data.pressed);
    button->setDimPicture(data.dim);
    button->setBright(data.bright);
    return button;
}

std::unique_ptr<Node> makeCheckBox(Engine& engine, const NodeData& data)
{
    auto box = engine.make<CheckBox>(pictureOf(data), data.mark);
    box->setSelected(data.selected);
    return box;
}

std::unique_ptr<Node> makeProgressBar(Engine& engine, const NodeData& data)
{
    auto bar = engine.make<ProgressBar>(pictureOf(data));
    bar->setPercent(data.percent);
    // A vertical bar fills upwards. Horizontal and any other direction not named here leave the
    // bar with the direction it was made with.
    if (data.direction == Direction::left)
        bar->setDirection(ProgressBar::Direction::left);
    else if (data.direction == Direction::up || data.direction == Direction::vertical)
        bar->setDirection(ProgressBar::Direction::up);
    else if (data.direction == Direction::down)
        bar->setDirection(ProgressBar::Direction::down);
    return bar;
}

std::unique_ptr<Node> makeInput(Engine& engine, const NodeData& data)
{
    TextInputOptions options{.placeholder = data.placeholder,
                             .max_length = data.max_length,
                             .font_size = data.text_style.size,
                             .color = data.text_style.color,
                             .placeholder_color = data.placeholder_color};
    // Set after the options exist, because their own default padding is the fallback.
    options.padding = data.padding.value_or(options.padding);
    auto input = engine.make<TextInput>(options);
    input->setPicture(pictureOf(data));
    input->setText(data.text.value_or(""));
    return input;
}

std::unique_ptr<Node> makeArmature(Engine& engine, const NodeData& data)
{
    auto armature = engine.make<Armature>(data.animation, data.movement);
    armature->setSpeed(data.speed);
    return armature;
}

} // namespace

std::unique_ptr<Node> makeNode(Engine& engine, const NodeData& data)
{
    // There is no default case, so that a compiler can warn when a new type is not handled. A
    // plain node breaks out to the return at the end.
    switch (data.type()) {
    case Type::node:
        break;
    case Type::panel:
        return dressPanel(engine.make<Panel>(), data);
    case Type::image: {
        auto sprite = engine.make<Sprite>(pictureOf(data));
        sprite->setTiled(data.tile);
        return sprite;
    }
    case Type::label:
        return makeLabel(engine, data);
    case Type::button:
        return makeButton(engine, data);
    case Type::check_box:
        return makeCheckBox(engine, data);
    case Type::progress:
        return makeProgressBar(engine, data);
    case Type::scroll:
        return dressView(engine.make<ScrollView>(Size{}, axisOf(data)), data);
    case Type::list:
        return makeList(engine, data);
    case Type::pages:
        // Pages get no axis from the data, unlike the scroll view and the list, so a direction key
        // has no effect on them.
        return dressView(engine.make<PageView>(), data);
    case Type::input:
        return makeInput(engine, data);
    case Type::animation:
        return makeArmature(engine, data);
    case Type::particles:
        return engine.make<Particles>(data.particles);
    case Type::layout:
        return engine.make<Layout>();
    }
    return engine.make();
}

} // namespace zizovu
