#pragma once

#include "engine/layout/Layout.h"

namespace zizovu {

class Game;
class ScrollView;

struct SceneStars {
    int earned = 0;
    int total = 0;
};

SceneStars user_scene_star(const Game& game, int scene_id);

/// The drawer at the map's right edge, with an island for each chapter.
class ChapterSelector : public Layout {
public:
    struct Listener {
        std::function<void()> opened;
        std::function<void()> closed;
        std::function<void(int scene_id)> chosen;
    };

    ChapterSelector(Engine& engine, Game& game, Listener listener);

    void updateBadge();

private:
    /// On the first opening.
    void addIslands();
    void open();
    void close();
    void showOpen(bool open);
    void refreshIslands();
    void playUnlock();

    Game& game_;
    Listener listener_;
    Node& openBtn_;
    Node& panel_;
    ScrollView& itemView_;
    /// Chapter 1 first.
    std::vector<Node*> islands_;
    int open_chapters_ = 0;
    bool is_open_ = false;
    ActionHandle slide_;
    ActionHandle islands_wait_;
};

} // namespace zizovu
