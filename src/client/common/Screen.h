#pragma once

#include "client/common/Buttons.h"
#include "client/common/Game.h"
#include "client/common/Toast.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/animation/Armature.h"
#include "engine/layout/Layout.h"

namespace zizovu {

/// The layout of that name, such as "qvui_win", in no tree yet.
std::unique_ptr<Layout> loadUIFile(Engine& engine, std::string_view name);

/// The base of this game's screens and dialogs: `GameLayer`, with what they all do as one short line each.
class Screen : public GameLayer {
public:
    using GameLayer::GameLayer;

protected:
    /// Adds a layout, whose timelines `playTimeline` plays from then on.
    Layout& loadLayout(std::string_view name, int z = 0);
    void playTimeline(std::string_view name);

    void onClick(Node& button, Feedback feedback, Callback action) const
    {
        zizovu::onClick(game(), button, feedback, std::move(action));
    }
    void toast(const std::string& text) const { game_tips(game(), text); }

private:
    Weak<Layout> layout_;
};

} // namespace zizovu
