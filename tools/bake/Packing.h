#pragma once

#include "SheetSource.h"

namespace zizovu::bake {

/// Each picture's edge is repeated this many pixels outward, so that filtering never reads a neighbour.
constexpr int padding = 2;

/// In pixels from the top left.
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// The size of an atlas and a box in it for each of the sheet's pictures, in their order.
struct Packing {
    int width = 0;
    int height = 0;
    std::vector<Box> boxes;
};

/// Throws std::runtime_error when the pictures do not fit.
Packing pack(const SheetSource& sheet);

} // namespace zizovu::bake
