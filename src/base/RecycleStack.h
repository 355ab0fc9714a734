#pragma once

#include "engine/Node.h"

#include <deque>
#include <map>

namespace zizovu {

/// Pools of ready-made nodes, by name.
class RecycleStack {
public:
    /// Takes the node out of its parent and keeps it.
    void recycle(Node& node, const std::string& name = "all");
    /// The node that has waited longest, visible and at scale 1; null when the pool is empty.
    std::unique_ptr<Node> reuse(const std::string& name = "all");
    void cleanup() { pools_.clear(); }

private:
    std::map<std::string, std::deque<std::unique_ptr<Node>>> pools_;
};

} // namespace zizovu
