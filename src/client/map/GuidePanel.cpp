/*
 * Shows a message from the mascot and closes on the right touch. With a target, create frames it
 * and can add the shade itself; with skip, target_ stays empty and isHit accepts a touch at any
 * place. onCellTouchBegin then destroys the panel and calls the stored close_func_.
 */
#include "client/map/GuidePanel.h"

#include "client/common/Motions.h"
#include "client/common/Shading.h"
#include "engine/Clip.h"

namespace zizovu {

bool GuidePanel::create(LayerPara& para)
{
    const auto args = para.args<GuideArgs>();
    loadPanel("qvui_notice", "dialogPanel").find<Label>("msgLabel").setText(args.msgLabel);
    opened_at_ = game().clock.now();
    close_func_ = para.close_func;

    auto& mascot = add<Armature>({.at = {440, 360}, .z = 1}, "winlost.ExportJson", "jiaoc1");
    mascot.setScale({-1.2, 1.2});
    setScaleShow(mascot);

    if (!args.skip) {
        const Vec2 reach{args.reach.width, args.reach.height};
        // A centre that comes out at (200, 200) with a reach of 43 by 53 gives origin (157, 147)
        // and size 86 by 106.
        target_ = Rect{get_reset_point(engine(), args.hand) - reach, {2 * reach.x, 2 * reach.y}};
        pointAt(*target_);
        // Cleared before dialogInit sees it, as the shade is added here instead.
        if (std::exchange(para.bk_bg, false))
            addBackdropAround(*target_);
        para.io_event = false;
    }

    dialogInit(para);
    return true;
}

void GuidePanel::pointAt(const Rect& target)
{
    constexpr float thickness = 5;
    const auto [width, height] = target.size;
    const auto addBar = [&](Vec2 offset, Size size) {
        add<ColorLayer>({.at = target.centre() + offset - size.centre()}, size, white);
    };
    for (const float side : {-0.5F, 0.5F})
        addBar({side * width, 0}, {thickness, height});
    addBar({0, height / 2}, {width + thickness, thickness});
    addBar({0, -height / 2}, {width, thickness});
    add<Armature>({.at = target.centre() + Vec2{25, -20}, .z = 5, .name = "hand"}, "hand.ExportJson", "Animation2");
}

void GuidePanel::addBackdropAround(const Rect& target)
{
    add(create_shade(engine(), backdrop_opacity), {.z = -1});
    // The target stays under the shade: the layer over it only marks the place that the touch must hit.
    add<ColorLayer>({.at = target.origin, .opacity = 0}, target.size);
}

bool GuidePanel::isHit(Vec2 at) const
{
    // Without a target, a touch is refused while the clock still reads the same as at the opening.
    return target_ ? rectContainsPoint(at, *target_) : game().clock.now() != opened_at_;
}

bool GuidePanel::onCellTouchBegin(const Touch& touch)
{
    // A miss answers true and leaves the notice up; the false after a hit lets the same touch
    // press the control below.
    if (!isHit(toLocal(touch.at)))
        return true;
    destroy();
    if (close_func_)
        close_func_();
    return false;
}

void openGuidePanel(Game& game, GuideArgs args, Callback close_func)
{
    game.scene.add("GuidePanel", {.arguments = std::move(args), .close_func = std::move(close_func), .bk_bg = true});
}

} // namespace zizovu
