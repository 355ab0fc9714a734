#pragma once

#include "engine/Node.h"

namespace zizovu {

/// Switches the pulsing red dot on a control. With `shake`, the control itself wobbles from the second "on" call.
void setWarnEnable(Node& control, bool on, Vec2 at = {120, 60}, bool shake = false);

} // namespace zizovu
