/*
 * Swaps layouts in and out of the scroll view, one at a time. Chapters come through resetScene,
 * which checks the id and supplies setUpChapter; other layouts come straight to show with their
 * own set-up function. Both end in shown_, which holds the id, the layout and its nodes by level,
 * and which the lookups, scrolling, idle animations and friends' heads read. Until the first show
 * it is empty, and they do nothing or return null.
 */
#include "client/map/MapView.h"

#include "client/common/Screen.h"
#include "client/map/LevelNode.h"
#include "client/map/MapMemory.h"
#include "engine/widgets/ScrollView.h"

namespace zizovu {
namespace {

constexpr double idle_interval = 5;
constexpr int idle_animations = 4;

/// The view is as wide as the paintings, and the layouts as wide as the play area.
Vec2 layoutPlace(const ScrollView& view)
{
    // Centres the layout: in a view 800 wide with a play area of 480 it starts at x = 160.
    return {(view.size().width - winSize.width) / 2, 0};
}

} // namespace

MapView::MapView(Game& game, ScrollView& sceneLayer, std::function<void(int)> play)
    : game_(game), sceneLayer_(sceneLayer), play_(std::move(play)),
      heads_(sceneLayer.content().add<FriendHeads>({.at = layoutPlace(sceneLayer), .z = 3, .name = "iconLayer"}))
{
    sceneLayer.setBounce(false);
}

bool MapView::resetScene(int scene_id)
{
    // Cleared before show can return early, so the missions count as left even when the chapter is
    // already up.
    game_.missions.new_mission = false;
    // An id out of range, such as one from old settings, falls back to the first chapter.
    if (scene_id < 1 || scene_id > game_.levels.get_scene_count(highest_level).total)
        scene_id = 1;
    if (!show(scene_id, [this](Layout& layout) { return setUpChapter(layout); }))
        return false;

    game_.settings.conf_set(select_scene_key, scene_id);
    // An empty mark equals no id, so only the chapter just shown clears its own mark.
    if (auto& mark = MapMemory::of(game_).new_scene; mark == scene_id)
        mark.reset();
    return true;
}

bool MapView::show(int scene_id, const SetUp& set_up)
{
    if (shown_ && shown_->id == scene_id)
        return false;
    if (shown_) {
        // Each painting takes some 10 MB, and a layout is built again in a few milliseconds.
        shown_->layout->removeFromParent();
        // By the time the purge runs the new layout is in place, so pictures that both layouts use
        // are not dropped and loaded again.
        sceneLayer_.after(step_seconds * 2, [this] { game_.engine.resources().purgeUnused(); });
    }

    const auto name = fmt::sprintf("qvui_scene%02d", scene_id);
    auto& layout = sceneLayer_.content().add<Layout>({.at = layoutPlace(sceneLayer_), .name = name}, name);
    // The set-up function runs before shown_ is assigned. It must not call getLevelItem, which
    // would still answer from the layout just removed.
    shown_ = {scene_id, &layout, set_up(layout)};
    heads_.forget();
    sceneLayer_.setInnerSize({sceneLayer_.size().width, layout.size().height});
    sceneLayer_.scrollToEnd();
    playUnlock();
    return true;
}

LevelList MapView::setUpChapter(Layout& layout)
{
    const int user_level = game_.record.user_get_level();
    LevelList level_list;
    // A layout has nodes for its own levels only, so the whole range is tried and the gaps are
    // skipped.
    for (int level_id = 1; level_id <= highest_level; ++level_id) {
        auto* node = findLevelNode(layout, level_id);
        if (!node)
            continue;
        setUpLevelNode(game_, *node,
                       {.number = level_id,
                        .locked = user_level < level_id,
                        .stars = game_.record.user_get_level_recode(level_id).value_or(LevelRecode{}).star,
                        .current = level_id == user_level},
                       playing(level_id));
        level_list[level_id] = node;
    }
    return level_list;
}

void MapView::playUnlock()
{
    auto& mark = MapMemory::of(game_).new_level;
    // If this layout lacks the new level, the mark stays set and a later show plays the animation.
    const auto* node = mark ? getLevelItem(*mark) : nullptr;
    if (!node)
        return;
    mark.reset();
    shown_->layout->add<Armature>({.at = node->position(), .z = 10, .name = "unlock"}, "kaisuo2.ExportJson", "kaisuo1")
        .removeWhenDone();
}

Node* MapView::getLevelItem(int level_id) const
{
    return shown_ && shown_->level_list.contains(level_id) ? shown_->level_list.at(level_id) : nullptr;
}

bool MapView::moveToLevel(int level_id)
{
    const auto* node = getLevelItem(level_id);
    if (node)
        sceneLayer_.scrollToNode(*node, 0.5, 0.1);
    return node != nullptr;
}

void MapView::onUpdataScene()
{
    // The interval is checked last, so the throttle is left alone while the missions are shown.
    if (shown_ && shown_->id != mission_scene_id && scene_anim_time_.check_interval(game_.engine.time(), idle_interval))
        shown_->layout->playTimeline(
            fmt::sprintf("scene_anim_%02d", game_.engine.random().integer(1, idle_animations)));
}

void MapView::refreshFriends()
{
    if (shown_)
        heads_.refresh(game_, shown_->level_list);
}

} // namespace zizovu
