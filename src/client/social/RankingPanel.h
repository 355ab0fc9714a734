#pragma once

#include "client/common/TagPanel.h"

namespace zizovu {

class Texture;

/// The best scores of a level, among friends and in the world, below the dialog before that level. Takes `LevelArgs`.
class RankingPanel : public TagPanel {
public:
    using TagPanel::TagPanel;
    bool create(LayerPara& para) override;
    /// It stands on the main scene, and nobody closes it when its opener goes with the map.
    bool leavesWithScreen() const override { return true; }

private:
    void onDestroy() override;
    void onReset(Layout& layout, int index) override;

    void addFigures();
    /// Calls `fill` once, with `holder`, when the sheet that it draws from is ready.
    void fillOnceDecoded(Node& holder, std::shared_ptr<Texture> sheet, ActionHandle& waits,
                         std::function<void(Node&)> fill);
    double slideIn();
    double slideOut();
    void requestRanking(Layout& layout, RankingScope scope);
    void resetRanking(Layout& layout, const RankingList& list);

    int level_id_ = 0;
    std::set<int> tabs_set_up_;
    Node* figure_ = nullptr;
    Node* pet_ = nullptr;
    ActionHandle figure_waits_;
    ActionHandle pet_waits_;
};

} // namespace zizovu
