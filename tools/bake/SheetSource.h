#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zizovu::bake {

/// Where a picture stands on its sheet, in points from the top left.
struct PictureSource {
    std::string id;
    std::string name; ///< What the game asks for: the id, unless `data-name` gives another.
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    std::optional<std::array<double, 4>> slice; ///< Left, top, right, bottom.
};

/// What the markup of one SVG sheet declares.
struct SheetSource {
    std::filesystem::path file;
    double width = 0;
    double height = 0;
    double scale = 2;
    /// False for a sheet whose pictures are never drawn smaller than they are, which needs no smaller copies.
    bool mipmaps = true;
    std::vector<PictureSource> pictures;
    std::set<std::filesystem::path> includes; ///< At any depth.

    /// Throws std::runtime_error, saying what is wrong and where.
    static SheetSource read(const std::filesystem::path& file);
};

} // namespace zizovu::bake
