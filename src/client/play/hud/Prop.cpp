/*
 * Draws one prop button as layers on an inner face, so that scaling and bobbing leave the button's
 * own node alone. Stock and selection are pushed in from outside; the button keeps only what it
 * last showed.
 */
#include "client/play/hud/Prop.h"

#include "client/common/Motions.h"

#include <fmt/format.h>

namespace zizovu {
namespace {

constexpr Size button_size{70, 70};
constexpr Vec2 badge{25, 25};
constexpr Color stepped_back = rgb(0x646464);
constexpr float stepped_back_opacity = 100;

} // namespace

Prop::Prop(Engine& engine, PropType type)
    : Node(engine, button_size), type_(type), face_(add({.at = button_size.centre()})),
      count_(face_.add<Label>({.at = badge, .z = 4, .name = "count", .scale = 0.6F}, "",
                              TextStyle{.max_width = 36, .font = "Num_09.fnt"})),
      plus_(face_.add<Sprite>({.at = badge, .z = 3, .name = "plus"}, "b_22.png"))
{
    setAnchor({0.5, 0.5});
    face_.add<Sprite>({.at = {0, -2}}, "prop_socket.png");
    // Types beyond prop_type_cross share its picture.
    face_.add<Sprite>({.z = 1, .scale = 0.92F}, fmt::format("item{}.png", std::min<int>(type, prop_type_cross)));
    face_.add<Sprite>({.at = badge, .z = 2}, "b_21.png");
}

void Prop::onCountChange(int count)
{
    if (std::exchange(shown_count_, count) == count)
        return;
    count_.setText(count);
    count_.setVisible(count > 0);
    plus_.setVisible(count <= 0);
}

void Prop::showSelection(std::optional<PropType> selected)
{
    // Stopped before the reset, or a pop still under way would go on scaling the face after apply
    // has set it to 1.
    popping_.stop();
    const bool behind = selected && selected != type_;
    face_.apply(
        {.scale = 1, .opacity = behind ? stepped_back_opacity : opaque, .color = behind ? stepped_back : white});
    // The chosen button grows to 1.2, so it is lifted over its neighbours; with nothing selected
    // all return to 0.
    setZ(selected == type_ ? 1 : 0);
    if (selected == type_)
        popping_ = face_.run(sequence(scaleTo(0.05, 1.4), scaleTo(0.1, 1.2)));
}

void Prop::startBobbing()
{
    setNodeUpDownShake(face_, true);
}

} // namespace zizovu
