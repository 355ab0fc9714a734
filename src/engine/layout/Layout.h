#pragma once

#include "engine/Node.h"

namespace zizovu {

class ScreenFit;
class Timelines;

/// What layouts are drawn for. It lies in the middle of the screen, which may be taller or wider.
constexpr Size play_area_size{480, 800};

/// A tree of nodes from res/layouts, with its timelines. It is anchored at its lower left corner, and is as large as
/// the play area unless its file says otherwise. One that cannot be had is logged and stays empty.
///
///     auto& layout = add<Layout>({}, "qvui_lose");
///     layout.find<Label>("levelLabel").setText("第1关");
///     layout.playTimeline("enter");
class Layout : public Node {
public:
    /// The name may end in ".json".
    explicit Layout(Engine& engine, std::string_view name = {});
    ~Layout() override;

    /// Plays it from the start, here and in the included layouts that have one of that name, looping as the file says
    /// unless `loop` says otherwise. Answers its length in seconds. A missing one is logged.
    double playTimeline(std::string_view name, std::optional<bool> loop = {});
    /// Its nodes stay as they are.
    void stopTimeline(std::string_view name);
    bool hasTimeline(std::string_view name) const;
    bool isPlaying(std::string_view name) const;

protected:
    void drawSubtree(Canvas& canvas, const Paint& own, const Paint& for_children) override;
    void tick() override;

private:
    friend class LayoutBuilder;

    /// This layout and the included ones, as far as they have that timeline.
    std::vector<Layout*> ownersOf(std::string_view timeline) const;

    std::string file_;
    std::shared_ptr<const void> source_; ///< What the timelines and the fit point into.
    std::unique_ptr<Timelines> timelines_;
    std::unique_ptr<ScreenFit> screen_fit_;
    std::vector<Weak<Layout>> family_; ///< Itself and all that it includes, at any depth.
};

} // namespace zizovu
