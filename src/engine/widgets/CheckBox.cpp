/*
 * Toggles the mark's visibility when a touch ends; that visibility is itself the selected state,
 * so no second flag can drift from it.
 */
#include "engine/widgets/CheckBox.h"

#include "engine/widgets/Widget.h"

namespace zizovu {

CheckBox::CheckBox(Engine& engine, Picture box, Picture mark)
    : Sprite(engine, std::move(box)), mark_(add<Sprite>({.at = size().centre(), .visible = false}, std::move(mark)))
{
    Widget::of(*this).setControl({.react = [this](const Touch& touch) {
        if (touch.phase == TouchPhase::ended)
            setSelected(!isSelected());
    }});
}

} // namespace zizovu
