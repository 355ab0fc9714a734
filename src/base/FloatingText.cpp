/*
 * Shows short texts that move and fade at the same time and then remove themselves; the number and
 * timing helpers both end in tips().
 */
#include "base/FloatingText.h"

#include "engine/Engine.h"
#include "engine/Label.h"

#include <chrono>

namespace zizovu {

void tips(GameScene& scene, std::string text, const FloatingTextOptions& options)
{
    auto& parent = options.parent ? *options.parent : scene.root();
    auto& label = parent.add<Label>({.at = options.at, .z = options.zorder}, std::move(text), options.style);
    // The callback is copied because options may be a temporary that is gone when the move ends.
    // It runs before the removal, while the node still has its parent.
    const auto finish = [finish_func = options.finish_func](Node& node) {
        if (finish_func)
            finish_func(node);
        node.removeFromParent();
    };
    // The fade shares the move's delay and duration, so both end together.
    label.run(sequence(delay(options.delay_time), fadeOut(options.move_time)));
    set_node_move(label, options.at + options.move,
                  {.delay_time = options.delay_time,
                   .action_time = options.move_time,
                   .init_func = options.init_func,
                   .finish_func = finish});
}

// Options come by value, so the font, duration and depth set here override the caller's without
// changing the original.
void tips_number(GameScene& scene, int number, FloatingTextOptions options)
{
    options.style.font = "Num_05.png";
    options.move_time = 1.5;
    options.zorder = 124;
    tips(scene, std::to_string(number), options);
}

void check_func_time(GameScene& scene, const Callback& work, std::string_view name)
{
    using namespace std::chrono;
    const auto start = steady_clock::now();
    work();
    // The cast drops fractions, so 0.9 ms becomes 0 and shows nothing.
    const auto took = duration_cast<milliseconds>(steady_clock::now() - start).count();
    if (took < 1)
        return;
    const auto text = fmt::sprintf("%s:%d", name, took);
    tips(scene, text, {.at = winSize.centre() + Vec2{0, 300}, .style = {.size = 30, .color = black}});
    scene.engine().log().cclog("func_time:%s", text);
}

} // namespace zizovu
