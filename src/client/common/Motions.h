#pragma once

#include "base/LayerPara.h"
#include "base/NodeActions.h"
#include "engine/Sprite.h"

/// The canned animations that many screens share.
namespace zizovu {

class GameScene;
class Particles;

/// Pops the node in, from nothing to the scale it has.
void setScaleShow(Node& node, double delay_time = 0);
void setNodeShake(Node& node, bool for_ever = false);
void setNodeUpDownShake(Node& node, bool for_ever = false);
void setFadeIn(Node& node, double action_time = 0.25);
/// Hides the node at the end.
void setFadeOut(Node& node, double action_time = 0.25, const Callback& func = {});

/// A particle effect that removes itself when it has finished, unless told to stay.
Particles& createPartical(Node& parent, std::string_view plist, const Placement& placement, bool auto_remove = true);

/// Flies a picture to a point, where it bursts. Touches are blocked until `done`.
Sprite& nodeFlyAnim(GameScene& scene, Node& parent, std::string_view frame, Vec2 from, Vec2 to, const Callback& done);

struct LightOptions {
    Vec2 from;
    Vec2 to{400, 800};
    int zoder = 1;
    double delay_time = 0.1;
    double action_time = 0.2;
    /// Makes `action_time` the time for this distance.
    std::optional<double> ation_time_base;
    double wait_time = 0.1;
    NodeCallback inif_func; ///< As it sets off.
    Callback wait_func;     ///< After it has arrived and waited.
    Callback finish_func;   ///< Once it has gone.
};

/// A trail of light from one point to another.
void light_effect(Node& parent, const LightOptions& options);

} // namespace zizovu
