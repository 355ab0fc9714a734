#pragma once

#include "engine/Node.h"

namespace zizovu {

struct NodeData;

/// A node of the data's type, with the keys of that type applied. It has no place and no children of the layout yet.
std::unique_ptr<Node> makeNode(Engine& engine, const NodeData& data);

} // namespace zizovu
