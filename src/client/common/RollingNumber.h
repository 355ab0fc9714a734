#pragma once

#include "engine/Label.h"

namespace zizovu {

/// Makes a label count toward a value, a little on every call.
class RollingNumber {
public:
    RollingNumber() = default;
    explicit RollingNumber(Label& label) : label_(label) {}

    /// Moves by at most `step`; by default up a third of the gap or down 1; with a negative step all the way. False
    /// when the label shows the target already.
    bool set_number(double target, double step = 0);

private:
    Weak<Label> label_;
    double shown_ = -1;
};

inline RollingNumber initNumberLabel(Label& label)
{
    return RollingNumber(label);
}

/// Adds a counter in a digit font.
RollingNumber createNumberLabel(Node& parent, const Placement& placement, std::string font = "font_P1.fnt");
/// Shows small digits on the centre of any node, in a label made on first use.
void setNumberLable(Node& node, std::string text, std::optional<bool> visible = {});

} // namespace zizovu
