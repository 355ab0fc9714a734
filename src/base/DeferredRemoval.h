#pragma once

#include "engine/Node.h"

namespace zizovu {

/// Nodes that are to go once something, such as their last animation, is over.
class DeferredRemoval {
public:
    void nodeAutoRemove(Node& node);
    /// Removes, newest first, the waiting nodes that pass the test; without one, all of them.
    void nodeCleanUpdate(const std::function<bool(const Node&)>& test = {});
    /// Forgets the nodes and leaves them where they are.
    void nodeCleanReset() { nodes_.clear(); }

private:
    std::vector<Weak<Node>> nodes_;
};

} // namespace zizovu
