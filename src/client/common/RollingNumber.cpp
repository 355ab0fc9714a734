/*
 * Counts labels toward a target by remembering the last number shown, and puts small digit labels
 * on nodes.
 */
#include "client/common/RollingNumber.h"

#include "core/Math.h"

namespace zizovu {

bool RollingNumber::set_number(double target, double step)
{
    target = std::floor(target);
    // `shown_` starts at -1, so a first target of 0 is still written.
    if (!label_ || target == shown_)
        return false;
    // From 0 to 10 the steps are 4, 2, 2, 1 and 1; a target below gives 1.
    if (step == 0)
        step = std::max(std::ceil((target - shown_) / 3), 1.0);
    shown_ = step < 0 ? target : std::floor(tendency(shown_, target, step));
    label_->setText(static_cast<long long>(shown_));
    return true;
}

RollingNumber createNumberLabel(Node& parent, const Placement& placement, std::string font)
{
    return initNumberLabel(parent.add<Label>(placement, "123", TextStyle{.font = std::move(font)}));
}

void setNumberLable(Node& node, std::string text, std::optional<bool> visible)
{
    // Held weakly, so a label that has been removed is made anew.
    auto& label = node.attachment<Weak<Label>>();
    if (!label)
        label = node.add<Label>({.at = node.size().centre(), .z = 10}, "", TextStyle{.font = "Num_04.png"});
    label->setText(std::move(text));
    label->apply({.visible = visible});
}

} // namespace zizovu
