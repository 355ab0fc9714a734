#pragma once

#include "engine/Node.h"

namespace zizovu {

class Game;
struct GuideArgs;

/// The two lessons that the map gives, once each, on the way to a level.
class MapNotices : public Mortal {
public:
    explicit MapNotices(Game& game) : game_(game) {}

    void openFor(int level_id, const Node& eggs_button);
    bool guide_enable() const { return guide_enable_; }

private:
    void open(const char* key, GuideArgs args);

    Game& game_;
    bool guide_enable_ = false;
};

} // namespace zizovu
