#pragma once

#include "base/GameScene.h"
#include "client/common/Palette.h"

namespace zizovu {

struct ToastOptions {
    Vec2 at = winSize.centre();
    float size = 30;
    Color color = ink;
    int zorder = depth::toast;
    double show_time = 1;
    Node* parent = nullptr; ///< The main scene when null.
};

/// The one way to tell the player something short. False, and nothing shows, for an empty text.
bool game_tips(Game& game, const std::string& text, const ToastOptions& options = {});

/// The text in its bubble, about the node's origin.
std::unique_ptr<Node> createBubble(Engine& engine, const std::string& text, const ToastOptions& options = {});

} // namespace zizovu
