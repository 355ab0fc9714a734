#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "rules/PropType.h"

namespace zizovu {

/// A button of the prop bar, with the player's stock on its badge.
class Prop : public Node {
public:
    Prop(Engine& engine, PropType type);

    PropType type() const { return type_; }

    /// Without stock the badge offers more.
    void onCountChange(int count);
    /// Stands out when it is the selected one, and steps back when another is.
    void showSelection(std::optional<PropType> selected);
    void startBobbing();

private:
    PropType type_;
    /// All that is seen. It grows and bobs while the button stays under the finger.
    Node& face_;
    Label& count_;
    Sprite& plus_;
    ActionHandle popping_;
    std::optional<int> shown_count_;
};

} // namespace zizovu
