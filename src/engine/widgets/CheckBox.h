#pragma once

#include "engine/Sprite.h"

namespace zizovu {

/// A box with a mark on its centre while it is selected. A click toggles it, before its widget's handler runs.
class CheckBox : public Sprite {
public:
    explicit CheckBox(Engine& engine, Picture box = {}, Picture mark = {});

    bool isSelected() const { return mark_.visible(); }
    void setSelected(bool selected) { mark_.setVisible(selected); }

protected:
    void resized() override { mark_.setPosition(size().centre()); }

private:
    Sprite& mark_;
};

} // namespace zizovu
