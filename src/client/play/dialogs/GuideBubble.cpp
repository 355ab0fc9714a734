/*
 * Fades the tutorial's text bubble in at a given place and out again. Either call may interrupt
 * the other.
 */
#include "client/play/dialogs/GuideBubble.h"

#include "engine/Label.h"

namespace zizovu {
namespace {

constexpr double fade_seconds = 0.1;

} // namespace

GuideBubble::GuideBubble(Engine& engine) : Layout(engine, "qvui_guide")
{
    setVisible(false);
}

void GuideBubble::dialog_show(const std::string& text, Vec2 at)
{
    find("dialogPanel").setPosition(at);
    find<Label>("msgLabel").setText(text);
    // When one step follows another at once, the fade-out is still running and would hide the new
    // text at its end.
    stopAllActions();
    apply({.opacity = 0, .visible = true});
    run(fadeIn(fade_seconds));
}

void GuideBubble::dialog_hide()
{
    stopAllActions();
    run(sequence(fadeOut(fade_seconds), hideSelf()));
}

} // namespace zizovu
