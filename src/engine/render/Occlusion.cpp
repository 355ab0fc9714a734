/*
 * Works out, in whole pixels, which parts of a quad are surely painted opaque, and cuts a quad
 * that lies beneath into pieces that skip them. `opaqueCover` gives the runs of one quad, `joined`
 * puts the runs gathered from several into order, and `around` depends on that order to build its
 * bands. Edges are rounded towards claiming less, because a pixel wrongly claimed would leave a
 * hole in the backdrop, while one missed merely costs some filling. The functions keep no state
 * and call no GL.
 */
#include "engine/render/Occlusion.h"

#include "engine/render/DrawList.h"

namespace zizovu::occlusion {
namespace {

/// Shorter runs would only cut a backdrop into slivers.
constexpr int shortest_run = 32;
constexpr std::uint8_t opaque_alpha = UINT8_MAX;

/// Lower left, lower right, upper left, upper right, with the texture points following the position on each axis.
bool isUpright(const Vertex* corners)
{
    const auto& [low_left, low_right, high_left, high_right] = *reinterpret_cast<const std::array<Vertex, 4>*>(corners);
    // The comparisons are exact, so a quad turned even slightly fails. Positions must rise from
    // low to high, but u and v may fall, so a mirrored picture still passes.
    return low_left.y == low_right.y && high_left.y == high_right.y && low_left.x == high_left.x &&
           low_right.x == high_right.x && low_left.x < low_right.x && low_left.y < high_left.y &&
           low_left.u == high_left.u && low_right.u == high_right.u && low_left.v == low_right.v &&
           high_left.v == high_right.v;
}

/// The texture's opaque runs on a row, as texel columns.
std::vector<std::pair<int, int>> runsOn(const std::vector<Run>& runs, int row)
{
    std::vector<std::pair<int, int>> found;
    // The search is binary, so the texture's runs must be sorted by row. A row without runs gives
    // an empty list, which counts as nowhere opaque.
    for (auto run = std::ranges::lower_bound(runs, row, {}, &Run::y); run != runs.end() && run->y == row; ++run)
        found.emplace_back(run->left, run->right);
    return found;
}

// The parts that two lists share, both sorted from the left with exclusive right ends. The run
// that ends first can meet nothing further, so that list moves on: 0-10 and 20-30 against 5-25
// give 5-10 and 20-25.
std::vector<std::pair<int, int>> common(const std::vector<std::pair<int, int>>& one,
                                        const std::vector<std::pair<int, int>>& other)
{
    std::vector<std::pair<int, int>> both;
    for (auto a = one.begin(), b = other.begin(); a != one.end() && b != other.end();) {
        const int left = std::max(a->first, b->first);
        const int right = std::min(a->second, b->second);
        if (left < right)
            both.emplace_back(left, right);
        (a->second < b->second ? a : b)++;
    }
    return both;
}

/// Pixels far outside any target stay countable.
int pixel(double edge)
{
    // Converting a double outside the range of int is undefined, so the clamp has to come before
    // the cast.
    constexpr double farthest = 1 << 20;
    return static_cast<int>(std::clamp(edge, -farthest, farthest));
}

} // namespace

std::vector<Run> opaqueCover(const Vertex* corners, const std::vector<Run>* texture, Size texture_size,
                             const PixelBox& scissor)
{
    if (!isUpright(corners) || corners[0].color[3] != opaque_alpha)
        return {};
    const auto& low = corners[0];
    const auto& high = corners[3];
    const auto [width, height] = texture_size;
    // Texels per pixel, and the texel at pixel 0.
    const double across = (high.u - low.u) * width / (high.x - low.x);
    const double up = (high.v - low.v) * height / (high.y - low.y);
    // Where the line through both corners meets pixel 0. A quad from x 10 to 74 showing u 0 to 1
    // of a texture 32 wide has 0.5 texels per pixel and -5 here, so x 10 falls on texel 0.
    const double u_at_0 = low.u * width - low.x * across;
    const double v_at_0 = low.v * height - low.y * up;

    // Pixels that the quad covers in part are left out: edges at 10.25 and 20.75 give 11 up to,
    // but not including, 20.
    const int first_x = std::max(pixel(std::ceil(low.x)), scissor.left);
    const int end_x = std::min(pixel(std::floor(high.x)), scissor.right);
    const int first_y = std::max(pixel(std::ceil(low.y)), scissor.bottom);
    const int end_y = std::min(pixel(std::floor(high.y)), scissor.top);
    if (texture && !(std::abs(across) > 0 && std::abs(up) > 0))
        return {};
    std::vector<Run> cover;
    for (int y = first_y; y < end_y && first_x < end_x; ++y) {
        if (!texture) {
            cover.push_back({y, first_x, end_x});
            continue;
        }
        // Filtering mixes the two rows around the point sampled, and the two columns.
        const double v = v_at_0 + (y + 0.5) * up;
        // Texel centres lie at halves, hence the 0.5: v 7.25 mixes rows 6 and 7. The clamps keep
        // both rows inside the texture.
        const int below = std::clamp(static_cast<int>(std::floor(v - 0.5)), 0, static_cast<int>(height) - 1);
        const int above = std::min(below + 1, static_cast<int>(height) - 1);
        for (const auto& [left, right] : common(runsOn(*texture, below), runsOn(*texture, above))) {
            // The texture's edge repeats outward.
            constexpr double beyond = 1e12;
            // Between the centres of its first and last texel a run mixes with nothing outside
            // itself: texels 4 up to 12 serve u from 4.5 to 11.5.
            const double lowest_u = left == 0 ? -beyond : left + 0.5;
            const double highest_u = right == static_cast<int>(width) ? beyond : right - 0.5;
            double from = (lowest_u - u_at_0) / across;
            double to = (highest_u - u_at_0) / across;
            // A mirrored picture has a negative `across`, which swaps the two ends.
            if (from > to)
                std::swap(from, to);
            // The whole pixel must fit, though its centre is what gets sampled: 13.2 to 20.9 gives
            // 14 up to 20.
            const int run_left = std::max(first_x, pixel(std::ceil(from)));
            const int run_right = std::min(end_x, pixel(std::floor(to)));
            if (run_left < run_right)
                cover.push_back({y, run_left, run_right});
        }
    }
    return cover;
}

std::vector<Run> joined(std::vector<Run> runs)
{
    // In this order a run can touch no joined run but the last one.
    std::ranges::sort(runs, {}, [](const Run& run) { return std::pair(run.y, run.left); });
    std::vector<Run> joined;
    for (const auto& run : runs) {
        // The larger right end is kept because a run may lie inside the one before: 0-50 followed
        // by 10-20 stays 0-50.
        if (!joined.empty() && joined.back().y == run.y && run.left <= joined.back().right)
            joined.back().right = std::max(joined.back().right, run.right);
        else
            joined.push_back(run);
    }
    // Length is judged after joining, so two touching runs of 20 survive as one of 40.
    std::erase_if(joined, [](const Run& run) { return run.right - run.left < shortest_run; });
    return joined;
}

// Goes upwards in bands of rows with equal runs. A quad 100 by 100 with 20-60 covered on rows 30
// to 39 becomes four pieces: full width below 30, 0-20 and 60-100 beside the run, and full width
// above 40.
std::vector<Vertex> around(const Vertex* corners, const std::vector<Run>& all_cover)
{
    const auto& low = corners[0];
    const auto& high = corners[3];
    // Only whole pixels of this quad are left out.
    const PixelBox inside{pixel(std::ceil(low.x)), pixel(std::ceil(low.y)), pixel(std::floor(high.x)),
                          pixel(std::floor(high.y))};
    std::vector<Run> cover;
    for (const auto& run : all_cover) {
        const Run kept{run.y, std::max(run.left, inside.left), std::min(run.right, inside.right)};
        if (kept.y >= inside.bottom && kept.y < inside.top && kept.left < kept.right)
            cover.push_back(kept);
    }
    if (cover.empty())
        return {};
    std::vector<Vertex> pieces;
    // Strips without area are dropped here, so the calls below need not check whether runs touch
    // each other or the quad's edge.
    const auto addPiece = [&](float left, float bottom, float right, float top) {
        if (!(left < right && bottom < top))
            return;
        const auto corner = [&](float x, float y) {
            const float across = (x - low.x) / (high.x - low.x);
            const float up = (y - low.y) / (high.y - low.y);
            pieces.push_back({x, y, low.u + (high.u - low.u) * across, low.v + (high.v - low.v) * up, low.color});
        };
        corner(left, bottom);
        corner(right, bottom);
        corner(left, top);
        corner(right, top);
    };

    float band_bottom = low.y;
    for (auto row = cover.begin(); row != cover.end();) {
        // The rows from here that hold the same runs make one band.
        const auto row_end = std::find_if(row, cover.end(), [&](const Run& run) { return run.y != row->y; });
        auto band_end = row_end;
        int next_y = row->y + 1;
        // A skipped row or a differing run ends the band. Without bands, every row would need
        // quads of its own.
        while (band_end != cover.end() && band_end->y == next_y) {
            const auto next_end =
                std::find_if(band_end, cover.end(), [&](const Run& run) { return run.y != band_end->y; });
            if (!std::equal(row, row_end, band_end, next_end,
                            [](const Run& a, const Run& b) { return a.left == b.left && a.right == b.right; }))
                break;
            band_end = next_end;
            ++next_y;
        }
        const auto y = static_cast<float>(row->y);
        const auto top = static_cast<float>(next_y);
        addPiece(low.x, band_bottom, high.x, y);
        float left = low.x;
        for (auto run = row; run != row_end; ++run) {
            addPiece(left, y, static_cast<float>(run->left), top);
            left = static_cast<float>(run->right);
        }
        addPiece(left, y, high.x, top);
        band_bottom = top;
        row = band_end;
    }
    // The outer edges are the quad's own, unrounded, so its partly covered border pixels are still
    // drawn.
    addPiece(low.x, band_bottom, high.x, high.y);
    return pieces;
}

} // namespace zizovu::occlusion
