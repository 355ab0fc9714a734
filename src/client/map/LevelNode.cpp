/*
 * Turns one numbered node of a map layout into its current state: closed or open, with its number
 * and stars, and with a larger picture and a turning light where the player has arrived. Callers
 * fetch the node with findLevelNode and hand it to setUpLevelNode, which looks up its parts by
 * name.
 */
#include "client/map/LevelNode.h"

#include "client/common/Screen.h"

namespace zizovu {
namespace {

/// Gives the button the larger, red picture; what is on it stays on its centre.
void markAsCurrent(Sprite& button)
{
    // The new picture changes the button's size and so moves its centre, and the children are
    // shifted by that difference.
    const auto old_centre = button.size().centre();
    button.setPicture("map_node_current.png");
    for (const auto& child : button.children())
        child->setPosition(child->position() + button.size().centre() - old_centre);
    button.find("number").setScale(1.05F);
}

} // namespace

Node* findLevelNode(const Node& layout, int number)
{
    // Number 7 looks for "07Panel", and 71 for "71Panel".
    return layout.tryFind(fmt::sprintf("%02dPanel", number));
}

void setUpLevelNode(Game& game, Node& node, const LevelNodeState& state, Callback play)
{
    auto& lock = node.find("lock");
    auto& button = node.find<Sprite>("scene");
    lock.setVisible(state.locked);
    button.setVisible(!state.locked);
    for (auto* face : std::initializer_list<Node*>{&lock, &button})
        face->find<Label>("number").setText(state.number);
    // With 2 stars an open node shows star_01 and star_02; a locked one shows none, whatever its
    // record holds.
    for (int star = 1; star <= max_stars; ++star)
        node.find(fmt::sprintf("star_%02d", star)).setVisible(!state.locked && star <= state.stars);

    if (state.current) {
        markAsCurrent(button);
        button.find("starSlots").setVisible(state.stars > 0);
        addGlow(node, 0.6);
    }
    onClick(game, lock, Feedback::press, {});
    onClick(game, button, Feedback::press, std::move(play));
}

void addGlow(Node& node, float scale)
{
    node.add<Sprite>({.at = node.size().centre(), .z = -1, .name = "glow", .scale = scale}, "light_01.png")
        .run(forever(rotateBy(2, 360)));
}

} // namespace zizovu
