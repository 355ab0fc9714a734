/*
 * Builds short messages in a bubble and shows them for a moment. `game_tips` reports the text to
 * `on_toast`, adds the bubble at scale 0, and leaves it to grow, fade and remove itself.
 */
#include "client/common/Toast.h"

#include "client/common/Game.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace zizovu {

std::unique_ptr<Node> createBubble(Engine& engine, const std::string& text, const ToastOptions& options)
{
    constexpr float padding = 20;
    constexpr float widest_line = 430;

    TextStyle style{.size = std::max(options.size, 1.F), .color = options.color};
    auto bubble = engine.make();
    // The limit is 602: a label 500 wide is shrunk to 430, while one 700 wide wraps at 430.
    auto& label = bubble->add<Label>({.z = 1}, text, style);
    // A long sentence wraps; one that is only a little too wide looks better shrunk.
    (label.size().width > widest_line * 1.4F ? style.wrap_width : style.max_width) = widest_line;
    label.setStyle(style);
    // Measured after the final style is set, so the background fits the wrapped or shrunk text.
    bubble->add<NineSlice>({}, "a_100.png", Size{label.size().width + padding, label.size().height + padding});
    return bubble;
}

bool game_tips(Game& game, const std::string& text, const ToastOptions& options)
{
    if (text.empty())
        return false;
    if (game.on_toast)
        game.on_toast(text);

    auto& parent = options.parent ? *options.parent : game.scene.root();
    auto& toast = parent.add(createBubble(game.engine, text, options),
                             {.at = options.at, .z = options.zorder, .name = "toast", .scale = 0});
    toast.run(sequence(scaleTo(0.1, 1.1), scaleTo(0.1, 1)));
    // Runs alongside the growing, not after it: by default the toast is gone after 1.5 seconds.
    toast.run(sequence(delay(std::max(options.show_time, 0.1)), fadeOut(0.5), removeSelf()));
    return true;
}

} // namespace zizovu
