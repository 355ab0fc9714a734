/*
 * Deals colours by moving a cursor through the list on attempts 1 and 2, and uniformly on others.
 */
#include "rules/ColorDraw.h"

namespace zizovu::rules {

int ColorDraw::get_random_color()
{
    if (attempt_ != 1 && attempt_ != 2)
        return uniformColor();
    const auto size = static_cast<int>(color_list_.size());
    // The cursor starts at -1, so attempt 1 begins with entry 0 and wraps after the last. The list
    // must not be empty.
    cursor_ = (cursor_ + (attempt_ == 1 ? 1 : random_.integer(1, size))) % size;
    return color_list_[cursor_];
}

} // namespace zizovu::rules
