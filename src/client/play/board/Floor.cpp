#include "client/play/board/Floor.h"

#include "engine/Capture.h"
#include "engine/Engine.h"
#include "rules/Chessboard.h"

namespace zizovu {
namespace {

using rules::Position;

constexpr float margin = 7.5;

/// The rim is drawn a quarter of a tile at a time. Its pictures fit one quarter, and are mirrored into the others.
constexpr std::array<Position, 4> quarters{{{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};

void addRim(Node& holder, const rules::Chessboard& board, Position slot, Position quarter)
{
    const auto hasSlot = [&](Position step) { return board.get_frame_of_index(slot + step) != nullptr; };
    const bool over = hasSlot({0, quarter.row});
    const bool beside = hasSlot({quarter.col, 0});
    const bool across = hasSlot(quarter);

    const Vec2 outward{quarter.col, quarter.row};
    const auto centre = rules::Chessboard::get_point(slot);
    const auto corner = centre + outward * (rules::cell_size / 2.0);
    const auto put = [&](std::string_view picture, Vec2 at, Vec2 mirror, float rotation = 0) {
        holder.add<Sprite>({.at = at, .z = 1, .anchor = {0, 0}, .rotation = rotation}, picture).setScale(mirror);
    };

    if (!over && !beside && !across)
        put("fp_04.png", centre, outward);
    else if (!over)
        put(across ? "fp_05.png" : "fp_06.png", corner, {-outward.x, outward.y});
    else if (!beside && !across)
        put("fp_06.png", corner, {-outward.y, -outward.x}, -90);
}

/// The tiles and their rim, with no shadow.
Picture bakeTiles(Engine& engine, const rules::Chessboard& board, Size size)
{
    Node holder(engine);
    holder.setPosition({margin, margin});
    for (const auto& frame : board.frames()) {
        const auto slot = frame.position;
        holder.add<Sprite>({.at = rules::Chessboard::get_point(slot)},
                           (slot.col + slot.row) % 2 == 1 ? "fp_01.png" : "fp_02.png");
        for (const auto quarter : quarters)
            addRim(holder, board, slot, quarter);
    }
    return renderToPicture(holder, {.size = size});
}

} // namespace

Picture bakeFloor(Engine& engine, const rules::Chessboard& board)
{
    const Size tiles_size{board.size().width + 2 * margin, board.size().height + 2 * margin};
    const auto tiles = bakeTiles(engine, board, tiles_size);
    // The shadow is drawn in once, here, rather than as a second pass over the board in every frame.
    Node holder(engine);
    const Vec2 above_shadow{0, -floor_shadow.offset.y};
    holder.add<Sprite>({.at = tiles_size.centre() + above_shadow + floor_shadow.offset,
                        .opacity = floor_shadow.opacity,
                        .color = floor_shadow.color},
                       tiles);
    holder.add<Sprite>({.at = tiles_size.centre() + above_shadow}, tiles);
    return renderToPicture(holder, {.size = {tiles_size.width, tiles_size.height + above_shadow.y}});
}

} // namespace zizovu
