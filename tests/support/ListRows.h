#pragma once

#include "engine/widgets/ListView.h"

#include <gtest/gtest.h>

namespace zizovu {

/// Visits every row of the list in order, scrolling along a list that builds only the rows in sight, and then goes back
/// to where the list stood.
inline void visitRows(ListView& list, const std::function<void(const Node& row)>& visit)
{
    const float stood = list.scrolledDistance();
    const auto& size = list.size();
    const float view = list.axis() == Axis::vertical ? size.height : size.width;
    for (std::size_t index = 0; index < list.rowCount(); ++index) {
        for (int jump = 0; !list.rowAt(index) && jump < 3; ++jump)
            list.scrollToDistance(list.scrolledDistance() + view);
        const auto* row = list.rowAt(index);
        ASSERT_NE(row, nullptr) << "row " << index;
        visit(*row);
    }
    list.scrollToDistance(stood);
}

} // namespace zizovu
