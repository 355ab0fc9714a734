/*
 * Leads the player through a level's tutorial steps. Each step gets an overlay with a dimming
 * mask, windows cut into it and perhaps a hand, while the bubble shows the words. A touch in the
 * right place calls `guide_next`, which clears the step and, at once or after a pause, shows the
 * following one. `overlay_` is set only while a step is on show, and both the touch handling and
 * `guide_step` rely on that.
 */
#include "client/play/dialogs/Guide.h"

#include "base/PlayArea.h"
#include "client/common/Palette.h"
#include "engine/Capture.h"
#include "engine/ColorLayer.h"
#include "engine/Engine.h"
#include "engine/animation/Armature.h"

namespace zizovu {
namespace {

constexpr float mask_opacity = 0.4F * opaque;
constexpr float frame_width = 3;
constexpr Vec2 hand_offset{20, -5};
constexpr float hand_length = 90;
/// A touch this soon after a step has appeared was not meant for it.
constexpr double reading_time = 0.5;

// Widens the rectangle on every side: 60 by 60 with a margin of 3 becomes 66 by 66, starting 3
// further left and down.
ColorLayer& addPatch(Node& parent, const Rect& rect, float margin)
{
    const Size size{rect.size.width + 2 * margin, rect.size.height + 2 * margin};
    return parent.add<ColorLayer>({.at = rect.origin - Vec2{margin, margin}}, size, white);
}

} // namespace

Guide::Guide(Engine& engine, rules::LevelRun& run)
    : Node(engine, winSize), run_(run), bubble_(add<GuideBubble>({.z = 1}))
{
    onTouch({.began = [this](Touch& touch) { return onTouchBegan(touch); },
             .moved = [this](Touch& touch) { touch.swallow = overlay_ && !step().move_event; },
             .ended = [this](Touch& touch) { onTouchEnded(touch); }});
    // Should the moves run out before the steps do, the level's last dialogs must not be covered.
    Node::run(everyStep([this] { setVisible(run_.game_running()); }));
    // Has to come before the first step: with an empty list `showNextStep` turns the guide off
    // again at once.
    run_.setGuideEnable(true);
    showNextStep();
}

int Guide::guide_step() const
{
    if (!run_.guide_enable())
        return 0;
    return overlay_ ? index_ : -1;
}

void Guide::showNextStep()
{
    // `index_` counts from 1, and `step()` subtracts 1. With three steps, 1 to 3 are shown and 4
    // ends the guide, after which `step()` must not be called.
    if (++index_ <= std::ssize(run_.level_sets().guide_list))
        showStep();
    else
        run_.setGuideEnable(false);
}

void Guide::showStep()
{
    shown_at_ = engine().time();
    overlay_ = add({.name = "guideOverlay"});
    // The mask is cut from `openings_`, so they must be filled first.
    openings_ = openingsOf(step());
    addMask();
    if (step().txt)
        bubble_.dialog_show(*step().txt, step().offset);
    if (step().hand_enable)
        addHand(step().hand_pos);
}

void Guide::addHand(Vec2 target)
{
    // It reaches up from below, but from above where the screen's edge would cut it off.
    const float upright = target.y < hand_length ? -1 : 1;
    // A target at height 50 is below 90, so the hand is flipped and placed 20 right and 5 above
    // it; at height 200 it is upright and 5 below.
    const Vec2 at = target + Vec2{hand_offset.x, upright * hand_offset.y};
    overlay_->add<Armature>({.at = at, .z = 5, .name = "hand"}, "hand", "Animation2").setScale({1, upright});
}

// Brings both kinds of window into one list of rectangles. Slots are given by their centre, so
// half a cell is taken off to reach the corner.
std::vector<Guide::Opening> Guide::openingsOf(const rules::GuideStep& step) const
{
    constexpr Size slot{rules::cell_size, rules::cell_size};
    std::vector<Opening> openings;
    for (const auto& [rect, lock] : step.hollow_rect)
        openings.push_back({.rect = rect, .is_slot = false, .lock = lock});
    for (const auto& [position, lock] : step.hollow_cell) {
        const Rect square{run_.board().get_point_absolute(position) - slot.centre(), slot};
        openings.push_back({.rect = square, .is_slot = true, .lock = lock});
    }
    return openings;
}

void Guide::addMask()
{
    // Drawn again for each shape of the window, since it is one picture of the whole screen.
    engine().followScreen(*overlay_, [this, mask = Weak<Node>()]() mutable {
        // `mask` lives on in the lambda between calls, so each redraw replaces the picture before
        // it.
        if (mask)
            mask->removeFromParent();
        const auto screen = fullScreen(engine());
        Node cutter(engine());
        // Moves play area coordinates into a picture that starts at 0: if the screen begins at x =
        // -40, a window at 100 is drawn at 140.
        cutter.setPosition(-screen.origin);
        // All frames come first, so that neighbouring windows join into one.
        for (const auto& opening : openings_)
            addPatch(cutter, opening.rect, frame_width);
        // Clearing the inner rectangles leaves a white frame 3 wide around each window.
        for (const auto& opening : openings_)
            addPatch(cutter, opening.rect, 0).setBlend(Blend::clear);
        const CaptureOptions dimmed{.size = screen.size, .background = night, .background_opacity = mask_opacity};
        mask = overlay_->add<Sprite>({.at = screen.centre()}, renderToPicture(cutter, dimmed));
    });
}

bool Guide::onTouchBegan(Touch& touch)
{
    // A rectangle left from an earlier touch must not count when this one ends.
    touched_rect_.reset();
    if (!run_.guide_enable() || !run_.touch_enable())
        return false;
    // Between steps, and for the first half second of one, the touch is claimed without effect.
    // This check also ensures that `guide_next` finds an overlay to remove.
    if (!overlay_ || engine().time() - shown_at_ <= reading_time)
        return true;
    if (step().touch_next) {
        guide_next();
        return true;
    }
    // A locked window is cut into the mask like the others but lets no touch through.
    const auto opening = std::ranges::find_if(openings_, [point = toLocal(touch.at)](const Opening& candidate) {
        return !candidate.lock && rectContainsPoint(point, candidate.rect);
    });
    if (opening == openings_.end())
        return true;
    touch.swallow = false;
    // A slot advances the guide as soon as it is touched, a rectangle only when the touch also
    // ends inside it. `guide_next` may refill `openings_` at once, so `opening` must not be used
    // after it.
    if (opening->is_slot)
        guide_next();
    else
        touched_rect_ = opening->rect;
    return true;
}

void Guide::onTouchEnded(const Touch& touch)
{
    // The exchange forgets the rectangle even if the finger was dragged out, in which case the
    // step stays.
    if (const auto rect = std::exchange(touched_rect_, {}); rect && rectContainsPoint(toLocal(touch.at), *rect))
        guide_next();
}

void Guide::guide_next()
{
    overlay_->removeFromParent();
    bubble_.dialog_hide();
    // `index_` has not moved yet, so this is the pause of the step just finished.
    if (step().next_time > 0)
        after(step().next_time, [this] { showNextStep(); });
    else
        showNextStep();
}

} // namespace zizovu
