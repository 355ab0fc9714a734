#include "base/RecycleStack.h"

namespace zizovu {

void RecycleStack::recycle(Node& node, const std::string& name)
{
    if (auto owned = node.detach())
        pools_[name].push_back(std::move(owned));
}

std::unique_ptr<Node> RecycleStack::reuse(const std::string& name)
{
    auto& pool = pools_[name];
    if (pool.empty())
        return nullptr;
    auto node = std::move(pool.front());
    pool.pop_front();
    node->apply({.scale = 1, .visible = true});
    return node;
}

} // namespace zizovu
