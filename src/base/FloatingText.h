#pragma once

#include "base/GameScene.h"
#include "base/NodeActions.h"
#include "engine/TextStyle.h"

namespace zizovu {

struct FloatingTextOptions {
    Vec2 at = winSize.centre();
    TextStyle style{.size = 30};
    Node* parent = nullptr; ///< The main scene when null.
    int zorder = depth::toast;
    Vec2 move{0, 100};
    double move_time = 1;
    double delay_time = 0;
    NodeCallback init_func;
    NodeCallback finish_func;
};

/// A text that drifts away and fades. What a player should read goes through `game_tips` instead.
void tips(GameScene& scene, std::string text, const FloatingTextOptions& options = {});
void tips_number(GameScene& scene, int number, FloatingTextOptions options = {});

/// Runs `work`; when that takes a millisecond or more, shows and logs how long.
void check_func_time(GameScene& scene, const Callback& work, std::string_view name = "func");

} // namespace zizovu
