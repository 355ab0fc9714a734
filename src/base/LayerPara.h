#pragma once

#include "core/Geometry.h"
#include "core/Weak.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zizovu {

class GameLayer;
struct NextDialog;

using Callback = std::function<void()>;

/// Names the next dialog of a chain, or nothing when the chain is to end. It keeps its own record of what it offered.
using DialogChooser = std::function<std::optional<NextDialog>(int index)>;

/// What the opener of a screen or dialog hands to it. The receiver's `create` may change it before it is placed.
struct LayerPara {
    /// The receiver's own argument struct.
    std::any arguments;

    // Read by the dialog base.
    std::optional<Vec2> position;       ///< Where the panel stands, instead of its place in the layout.
    std::string text;                   ///< Shown by "msgText".
    Callback close_func;                ///< Runs after "closeBtn" has closed the dialog.
    std::function<bool()> action_click; ///< Whether "actionBtn" may close the dialog.
    Callback action_func;               ///< Runs after "actionBtn" has closed the dialog.
    bool bur_bg = false;                ///< A blurred picture of the screen stands in for the screen.
    bool bk_bg = false;                 ///< A dark backdrop; it switches `io_event` off.
    bool io_event = false;              ///< The screen is told when the dialog opens and closes.
    bool anim_enable = true;
    bool auto_release = true; ///< The dialog is destroyed after its animated close.
    bool pause_set = false;   ///< The screen pauses while the dialog lives.
    bool visible_set = false; ///< The screen hides while the dialog lives.
    Callback auto_close_func; ///< Runs shortly after the dialog has gone, and ends its chain.
    DialogChooser auto_func;
    int auto_index = 0;
    /// Sheets that the next dialog of its chain may show from its first frame, asked for as this one begins to close.
    std::vector<std::string> successor_sheets;
    std::shared_ptr<const NextDialog> auto_open; ///< Opens shortly after the dialog has gone; see `thenOpen`.
    Callback call_back;                          ///< A dialog that grants something may call this when it has.

    // Read by the screen manager.
    bool indie_add = false; ///< The dialog goes on the main scene and outlives the screen.
    std::optional<int> zorder;
    bool load_panel = true; ///< The switch shows the loading screen.

    // Written by the screen manager.
    std::optional<std::string> prevLayerName;
    Weak<GameLayer> prevLayer;

    /// The receiver's arguments, or their defaults when the opener gave none of that kind.
    template <class Args>
    Args args() const
    {
        const auto* given = std::any_cast<Args>(&arguments);
        return given ? *given : Args{};
    }
};

/// A dialog that is yet to be opened.
struct NextDialog {
    std::string name;
    LayerPara auto_para;
};

/// A value for `LayerPara::auto_open`.
inline std::shared_ptr<const NextDialog> thenOpen(std::string name, LayerPara para = {})
{
    return std::make_shared<const NextDialog>(NextDialog{std::move(name), std::move(para)});
}

} // namespace zizovu
