#pragma once

#include "engine/Node.h"

/// The common timed actions, with their start, delay and finish in one struct.
namespace zizovu {

using NodeCallback = std::function<void(Node&)>;

struct ActionOptions {
    double delay_time = 0;
    double action_time = 0.3;
    /// Makes `action_time` the time for this distance, so that the node goes at a set speed.
    std::optional<double> ation_time_base;
    std::optional<float> eeo; ///< The period of an elastic ease-out.
    std::optional<float> eei; ///< The period of an elastic ease-in.
    std::optional<float> eo;  ///< The rate of an ease-out.
    NodeCallback init_func;   ///< Runs at once.
    NodeCallback finish_func; ///< Runs 0.1 s after the action.
};

ActionHandle set_node_action(Node& node, Action action, const ActionOptions& options = {});
ActionHandle set_node_move(Node& node, Vec2 to, const ActionOptions& options = {});
ActionHandle set_node_scale(Node& node, Vec2 to, const ActionOptions& options = {});
ActionHandle set_node_fide(Node& node, float from = opaque, float to = 0, const ActionOptions& options = {});
/// Only waits `delay_time`; `finish_func` follows without the extra 0.1 s.
ActionHandle set_node_wait(Node& node, const ActionOptions& options);

} // namespace zizovu
