#pragma once

#include "core/Files.h"
#include "engine/Sprite.h"

/// Drawing into pictures. Each call records the nodes as they stand, so they may go right afterwards; the pixels are
/// made when the picture is first shown, which is why none of this needs a window yet.
namespace zizovu {

struct CaptureOptions {
    Size size;         ///< In points, from the origin of the space in which the node is placed.
    float density = 0; ///< Pixels per point; 0 for that of the baked art, or the window's where that is higher.
    Color background = black;
    float background_opacity = 0;
};

/// Draws the node at its own position, without its ancestors. Nodes with `Blend::clear` cut holes.
Picture renderToPicture(Node& node, const CaptureOptions& options);

/// A sprite of the design area's size: the top scene, or that node alone.
std::unique_ptr<Sprite> screenshot(Engine& engine);
std::unique_ptr<Sprite> screenshot(Node& node);
/// The top scene, or that scene, through the blur shader.
std::unique_ptr<Sprite> blurredScreenshot(Engine& engine);
std::unique_ptr<Sprite> blurredScreenshot(Node& scene);

/// Saves a picture made by the functions above; without a window the file is transparent. A failure is logged.
bool savePng(Engine& engine, const Picture& picture, const Path& file);

} // namespace zizovu
