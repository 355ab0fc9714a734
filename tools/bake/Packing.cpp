/*
 * Finds a small atlas by packing the pictures again and again into ever narrower areas of the same
 * height and keeping the result with the least area. Each rectangle is packed with its padding
 * around it, and the boxes handed out have that padding taken off again.
 */
#include "Packing.h"

#include <fmt/format.h>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cmath>

namespace zizovu::bake {
namespace {

constexpr int largest_shared_side = 2048;
constexpr int largest_single_side = 4096;
constexpr int width_step = 64;

// The rectangles are taken by value because packing writes positions into them, and each try needs
// its own copy.
std::optional<Packing> packInto(int width, int height, std::vector<stbrp_rect> rects)
{
    stbrp_context context;
    // One node for each pixel of width lets stb pack without rounding widths up.
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, height, nodes.data(), width);
    if (!stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())))
        return std::nullopt;

    Packing packing;
    for (const auto& rect : rects) {
        // A 10 by 10 picture is packed as 14 by 14; placed at 0, 0 its box is 2, 2, 10, 10.
        packing.boxes.push_back({rect.x + padding, rect.y + padding, rect.w - 2 * padding, rect.h - 2 * padding});
        packing.width = std::max(packing.width, rect.x + rect.w);
        packing.height = std::max(packing.height, rect.y + rect.h);
    }
    return packing;
}

} // namespace

Packing pack(const SheetSource& sheet)
{
    const auto padded = [&](double points) {
        // A width of 10.4 at scale 2 rounds to 21 and takes up 25 with padding.
        return static_cast<int>(std::lround(points * sheet.scale)) + 2 * padding;
    };
    std::vector<stbrp_rect> rects;
    for (const auto& picture : sheet.pictures)
        rects.push_back({.w = padded(picture.width), .h = padded(picture.height)});

    const int side = rects.size() == 1 ? largest_single_side : largest_shared_side;
    std::optional<Packing> best;
    for (int width = side; width > 0; width -= width_step) {
        const auto packing = packInto(width, side, rects);
        // The area counts only the space really used. On a tie the earlier, wider try stays.
        if (packing && (!best || packing->width * packing->height < best->width * best->height))
            best = packing;
    }
    if (!best)
        throw std::runtime_error(fmt::format("the pictures do not fit {0} by {0} pixels: split the sheet", side));
    return *best;
}

} // namespace zizovu::bake
