#pragma once

#include "engine/layout/Layout.h"

namespace zizovu {

/// The bear who explains a tutorial step, with its words. It starts hidden.
class GuideBubble : public Layout {
public:
    explicit GuideBubble(Engine& engine);

    void dialog_show(const std::string& text, Vec2 at);
    void dialog_hide();
};

} // namespace zizovu
