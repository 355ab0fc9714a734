/*
 * Turns nodes into buttons and gives them their sounds and movements. `onClick` installs one touch
 * handler that plays the chosen feedback for each phase, then runs the action if `buttonCheck`
 * sees a completed click. The sounds, the movements and the click all depend on the shared
 * `button_enable`.
 */
#include "client/common/Buttons.h"

#include "base/NodeGeometry.h"
#include "client/common/Game.h"
#include "engine/widgets/Widget.h"

namespace zizovu {

void onClick(Game& game, Node& button, Feedback feedback, Callback action)
{
    Widget::of(button).onTouch([&game, &button, feedback, action = std::move(action)](Node&, TouchPhase event) {
        if (feedback == Feedback::sound)
            buttonAudio(game, event);
        else if (feedback == Feedback::press)
            buttonEvent(game, button, event);
        else if (feedback == Feedback::throb)
            buttonThrob(game, button, event);
        if (buttonCheck(game, event) && action)
            action();
    });
}

bool buttonCheck(const Game& game, TouchPhase event)
{
    return game.button_enable && event == TouchPhase::ended;
}

void buttonEvent(Game& game, Node& button, TouchPhase event)
{
    if (!game.button_enable)
        return;
    buttonAudio(game, event);
    const bool held = event == TouchPhase::began || event == TouchPhase::moved;
    // Scaled from the base, not from the current scale: repeated `moved` events keep the button at
    // 0.9 instead of taking it to 0.81 and below.
    button.setScale(getBaseScale(button) * (held ? 0.9 : 1));
}

void buttonThrob(Game& game, Node& button, TouchPhase event)
{
    buttonAudio(game, event, "button");
    // A press during a wobble must not start another, which would take a distorted scale for the
    // one to return to.
    if (!game.button_enable || event != TouchPhase::began || button.runningActions() > 0)
        return;
    const auto [x, y] = button.scale();
    button.run(sequence(scaleTo(0.05, 0.8F * x, 1.2F * y), scaleTo(0.05, 1.2F * x, 0.8F * y), scaleTo(0.05, x, y)));
}

void buttonAudio(Game& game, TouchPhase event, std::string_view sound)
{
    if (game.button_enable && event == TouchPhase::began)
        game.audio.playEffect(sound);
}

ActionHandle buttonAction(Node& node, Callback action, double seconds)
{
    return node.after(seconds, std::move(action));
}

void buttonGrayed(Node& button, bool enabled)
{
    button.setGray(!enabled);
}

void buttonCentralSet(Node& button)
{
    ccsSetAnchorPoint(button, {0.5, 0.5});
}

Vec2 getBaseScale(Node& node)
{
    struct BaseScale {
        std::optional<Vec2> scale;
    };
    // Kept on the node itself, so the first call must come before anything has changed the scale.
    auto& base = node.attachment<BaseScale>().scale;
    if (!base)
        base = node.scale();
    return *base;
}

} // namespace zizovu
