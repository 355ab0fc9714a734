#pragma once

namespace zizovu {

/// The numbers are those of the level files, the player's record and award strings.
enum PropType {
    prop_type_once = 1,  ///< Hammer.
    prop_type_3x3 = 2,   ///< Crystal hammer.
    prop_type_same = 3,  ///< Rainbow bottle.
    prop_type_reset = 4, ///< Magic watch.
    prop_type_set = 5,   ///< Colour brush.
    prop_type_cross = 6, ///< Rocket.
    prop_type_all = 7,   ///< Clears the board. No level offers it.
};

} // namespace zizovu
