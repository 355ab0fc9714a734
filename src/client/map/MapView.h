#pragma once

#include "base/LayerPara.h"
#include "client/map/FriendHeads.h"
#include "core/Steps.h"

namespace zizovu {

class Game;
class Layout;
class ScrollView;

/// The scrolling picture with the level nodes. It shows one chapter, or the missions, at a time.
class MapView {
public:
    static constexpr int mission_scene_id = 0;
    /// Sets up the nodes of a layout that has just been loaded.
    using SetUp = std::function<LevelList(Layout&)>;

    MapView(Game& game, ScrollView& sceneLayer, std::function<void(int level_id)> play);

    /// Shows a chapter and leaves the missions. Both are false when it is shown already.
    bool resetScene(int scene_id);
    bool show(int scene_id, const SetUp& set_up);

    /// The level's node in the layout that is shown, or null.
    Node* getLevelItem(int level_id) const;
    bool moveToLevel(int level_id);

    /// What a tap on an open node does.
    Callback playing(int level_id) const
    {
        return [this, level_id] { play_(level_id); };
    }

    /// Now and then something in the chapter stirs.
    void onUpdataScene();
    void refreshFriends();

private:
    struct Scene {
        int id = 0;
        Layout* layout = nullptr;
        LevelList level_list;
    };

    LevelList setUpChapter(Layout& layout);
    void playUnlock();

    Game& game_;
    ScrollView& sceneLayer_;
    std::function<void(int)> play_;
    FriendHeads& heads_;
    std::optional<Scene> shown_;
    Throttle scene_anim_time_;
};

} // namespace zizovu
