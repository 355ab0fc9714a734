#pragma once

#include "Packing.h"

#include <cstdint>

namespace zizovu::bake {

/// The pixels of a baked sheet, with straight alpha. Every failure throws std::runtime_error.
class Atlas {
public:
    Atlas(const SheetSource& sheet, const Packing& packing);

    void save(const std::filesystem::path& png) const;
    /// For each picture, the box within it outside which it is clear, counted from its top left corner.
    const std::vector<Box>& visible() const { return visible_; }

private:
    using Pixel = std::array<std::uint8_t, 4>;

    static Pixel unpremultiplied(std::uint32_t argb);
    void paste(const std::vector<std::uint32_t>& picture, const Box& box);

    int width_;
    int height_;
    std::vector<Pixel> pixels_;
    std::vector<Box> visible_;
};

} // namespace zizovu::bake
