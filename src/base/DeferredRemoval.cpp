/*
 * Collects weak references to nodes and later detaches those that pass a test, without keeping any
 * node alive.
 */
#include "base/DeferredRemoval.h"

#include <algorithm>

namespace zizovu {

void DeferredRemoval::nodeAutoRemove(Node& node)
{
    // A node already waiting is not listed twice.
    if (std::ranges::find(nodes_, &node, &Weak<Node>::get) == nodes_.end())
        nodes_.emplace_back(node);
}

void DeferredRemoval::nodeCleanUpdate(const std::function<bool(const Node&)>& test)
{
    for (auto waiting = nodes_.rbegin(); waiting != nodes_.rend(); ++waiting)
        if (auto* node = waiting->get(); node && (!test || test(*node)))
            node->removeFromParent();
    // Erasing waits until the loop is over, since it would invalidate the iterators.
    std::erase_if(nodes_, [](const auto& node) { return !node; });
}

} // namespace zizovu
