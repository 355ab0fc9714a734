#pragma once

#include "client/common/Screen.h"

/// The ways from one feature into another.
namespace zizovu {

/// The argument of every screen and dialog that is about one level and needs no more.
struct LevelArgs {
    int level_id = 1;
};

/// What other features may ask of the level map.
class MenuScreen : public Screen {
public:
    using Screen::Screen;
    virtual bool openLevelPanel(int level_id) = 0;
};

/// Back to the map, which then opens the dialog before that level. A map that is on screen opens it at once.
void gobackToMenu(Game& game, std::optional<int> level_id = {}, LayerPara para = {});

/// The request tag of the map's way to the hatchery. A plain message dialog cancels it.
constexpr auto eggs_panel_tag = "eggs_panel";

/// Asks the server for the hatchery and opens it over the screen that asked, or tells the player why not.
void dandan_net(Game& game, std::string tag = eggs_panel_tag);

} // namespace zizovu
