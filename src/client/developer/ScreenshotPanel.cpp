/*
 * Plays the star armature and, at intervals of at least 0.1 seconds, saves the screen as a PNG
 * under the write path.
 */
#include "client/developer/ScreenshotPanel.h"

#include "engine/Capture.h"

namespace zizovu {
namespace {

void screenshot_to(Game& game, Node& node, Size size, const std::string& file)
{
    savePng(game.engine, renderToPicture(node, {.size = size, .density = 1}), game.writePath / file);
}

} // namespace

void ScreenshotPanel::onCreate()
{
    setUpdateEnabled(true);
    add<Armature>({.at = {50, 25}}, "star.ExportJson", "star");
}

void ScreenshotPanel::onUpdate(double dt, int count)
{
    constexpr double interval = 0.1;
    constexpr int last_frame = 40;

    running_time_ += dt;
    if (running_time_ < interval)
        return;
    running_time_ = 0;
    // count decides when saving ends, while shots_ numbers the files, star_anim_01.png first.
    if (count <= last_frame)
        screenshot_to(game(), *this, {100, 90}, fmt::sprintf("%s_%02d.png", "star_anim", ++shots_));
}

} // namespace zizovu
