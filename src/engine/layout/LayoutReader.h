#pragma once

#include "engine/DataReader.h"

#include <functional>

namespace zizovu {

struct NodeData;

/// Turns the nodes of a layout file into plain data, by laying each node's own keys over those of its included file
/// and its looks.
class LayoutReader {
public:
    void read(DataReader reader, NodeData& node);

private:
    void readInclude(const DataReader& name, NodeData& node);
    void readLook(const DataReader& name, NodeData& node);
    void readChildren(DataReader& reader, NodeData& node);
    void borrow(const DataReader& asker, const DataReader& source, NodeData& node);

    std::vector<std::string> open_; ///< The looks and files being read, outermost first.
};

} // namespace zizovu
