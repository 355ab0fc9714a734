#pragma once

#include "client/common/Navigation.h"
#include "rules/GameMode.h"
#include "rules/LevelEnd.h"
#include "rules/PropType.h"

/// What a level hands to its dialogs. "LosePanel" takes `LevelArgs`.
namespace zizovu {

/// For "TargerPanel", the goal banner.
struct TargerArgs {
    GameMode game_mode = game_mode_score;
};

/// For "PausePanel".
struct PauseArgs {
    int level_id = 1;
    GameMode game_mode = game_mode_score;
    std::optional<int> activity_mode;
    std::optional<int> activity_round;
};

/// For "RemedyPanel", the continue offer.
struct RemedyArgs {
    GameMode game_mode = game_mode_score;
    /// Hands the run what was bought, before its next update. Guard it.
    std::function<void(rules::Remedy)> onGameRemedy;
};

/// For "WinPanel".
struct WinArgs {
    int level_id = 0;
    double score = 0;
    int star = 0;
};

/// For "PropBuyPanel".
struct PropBuyArgs {
    PropType prop_type = prop_type_once;
};

/// The dialog's own arguments; when it was handed only `LevelArgs`, their defaults with that level.
template <class Args>
Args levelDialogArgs(const LayerPara& para)
{
    const auto* level = std::any_cast<LevelArgs>(&para.arguments);
    return level ? Args{.level_id = level->level_id} : para.args<Args>();
}

} // namespace zizovu
