#pragma once

#include "engine/Action.h"

namespace zizovu {

/// A quick "no" from side to side.
inline Action sidewaysShake()
{
    constexpr double swing = 0.025;
    return sequence(moveBy(swing, {-5, 0}), moveBy(swing, {10, 0}), moveBy(swing, {-5, 0}));
}

} // namespace zizovu
