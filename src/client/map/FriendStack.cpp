/*
 * Stacks the heads of one level and switches between folded and fanned out on a tap. Both motions
 * walk frame_list_ in order; its first entry keeps its place at the centre, while the others share
 * one spot behind it when folded.
 */
#include "client/map/FriendStack.h"

#include "client/common/HeadIcons.h"
#include "client/common/Screen.h"

namespace zizovu {
namespace {

constexpr Size head_size{60, 68};
constexpr Vec2 behind_first{30, 44};
constexpr std::size_t shown_when_folded = 2;
constexpr double move_time = 0.1;

} // namespace

FriendStack::FriendStack(Engine& engine, Game& game, const std::vector<FriendRow>& rows, bool to_the_left)
    : Node(engine, head_size)
{
    setAnchor({0.5, -0.1});
    for (const auto& row : rows) {
        const bool first = frame_list_.empty();
        auto& head = addHead(game, row, to_the_left);
        // The list does not hold this head yet, so its size is this head's index: of 5 rows, 0 and
        // 1 are visible.
        head.apply({.at = first ? head_size.centre() : behind_first,
                    .z = first ? 2 : 1,
                    .visible = frame_list_.size() < shown_when_folded});
        frame_list_.push_back(&head);
    }
    run(forever(sequence(jumpBy(0.25, {}, 8), delay(2))));

    onClick(game, *this, Feedback::press, [this, &engine] {
        // 0.2 seconds covers the longest fan or fold, a wait of 0.1 and a motion of 0.1, so one
        // ends before the next begins.
        if (!clicks_.check_interval(engine.time(), 2 * move_time))
            return;
        open_enable_ = !open_enable_;
        open_enable_ ? fanOut() : foldIn();
    });
}

Node& FriendStack::addHead(Game& game, const FriendRow& row, bool to_the_left)
{
    auto& head = add<Layout>({.name = "head", .anchor = {0.5, 0.5}}, "qvui_friendHead");
    head.add(createUserIcon(game, row.user_id.value_or(0), row.icon_id),
             {.at = head_size.centre() + Vec2{0, 3}, .z = 1});
    head.find<Label>("nameLabel").setText(row.user_name.value_or("某人"));
    head.find<Label>("starLabel").setText(row.star);

    auto& info = head.find("infoSpr");
    info.setScale({0, 1});
    // Mirrors the label within the head's width of 60, x 50 becoming 10, and anchors its right
    // edge so that it grows leftwards.
    if (to_the_left)
        info.apply({.at = {head_size.width - info.position().x, info.position().y}, .anchor = {1, 0.5}});
    return head;
}

void FriendStack::fanOut()
{
    const double wait = frame_list_.size() > 1 ? move_time : 0;
    for (std::size_t index = 0; auto* head : frame_list_) {
        head->setVisible(true);
        head->run(moveTo(move_time, head_size.centre() + Vec2{0, head_size.height * static_cast<float>(index++)}));
        head->find("infoSpr").run(sequence(delay(wait), scaleTo(move_time, 1)));
    }
}

void FriendStack::foldIn()
{
    for (std::size_t index = 0; auto* head : frame_list_) {
        head->find("infoSpr").run(scaleTo(move_time, 0, 1));
        // Index 1 stays visible behind the first; from index 2 on the heads are hidden once they
        // are back.
        if (index > 0)
            head->run(sequence(delay(move_time), moveTo(move_time, behind_first),
                               index < shown_when_folded ? Action{} : hideSelf()));
        ++index;
    }
}

} // namespace zizovu
