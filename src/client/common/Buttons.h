#pragma once

#include "base/LayerPara.h"
#include "engine/Node.h"

namespace zizovu {

class Game;

/// How a button answers being pressed.
enum class Feedback {
    none,
    sound, ///< `buttonAudio`
    press, ///< `buttonEvent`
    throb, ///< `buttonThrob`
};

/// Makes any node a button, in place of what it did before. `setTouchesEnabled(false)` disables it.
void onClick(Game& game, Node& button, Feedback feedback, Callback action);

/// Whether this is a completed click, and buttons are switched on.
bool buttonCheck(const Game& game, TouchPhase event);
/// Clicks, and sinks while it is held.
void buttonEvent(Game& game, Node& button, TouchPhase event);
/// Bleeps and wobbles.
void buttonThrob(Game& game, Node& button, TouchPhase event);
void buttonAudio(Game& game, TouchPhase event, std::string_view sound = "click");

ActionHandle buttonAction(Node& node, Callback action, double seconds = 0.1);
/// Only the look changes: a gray button still takes touches.
void buttonGrayed(Node& button, bool enabled);
/// Anchors the button at its centre and leaves it where it is.
void buttonCentralSet(Node& button);

/// The scale that the node had when this was first asked of it.
Vec2 getBaseScale(Node& node);

} // namespace zizovu
