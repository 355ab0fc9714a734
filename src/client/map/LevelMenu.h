#pragma once

#include "client/common/Navigation.h"
#include "client/map/ArrivalChooser.h"
#include "client/map/BottomBar.h"
#include "client/map/MapNotices.h"
#include "client/map/MapView.h"
#include "client/map/MissionChain.h"
#include "client/map/SideIcons.h"
#include "client/map/TopBar.h"

namespace zizovu {

class ChapterSelector;

/// The level map, which is the game's home.
class LevelMenu : public MenuScreen {
public:
    using MenuScreen::MenuScreen;

    /// False while a notice is open.
    bool openLevelPanel(int level_id) override;

    void onDialogOpen(GameLayer& dialog) override;
    void onDialogClose(GameLayer& dialog) override;

private:
    void prevload(const LayerPara& para) override;
    void onCreate() override;
    void onUpdate(double dt, int count) override;

    void initSelectPanel();
    void showChosenScene(int scene_id);
    void beginRun();
    void showFirstScene();
    void awaitReward();
    void autoOpenDialog();
    void giveWay(bool keep_top_bar);
    void comeBack();

    Layout* main_ui_ = nullptr;
    std::optional<TopBar> top_bar_;
    std::optional<BottomBar> bottom_bar_;
    std::optional<SideIcons> icons_;
    std::optional<MapView> view_;
    std::optional<MissionChain> missions_;
    std::optional<ArrivalChooser> chooser_;
    Node* dimmer_ = nullptr;
    ChapterSelector* selectLayer_ = nullptr;
    MapNotices notices_{game()};

    /// The level whose dialog opens on arrival.
    std::optional<int> auto_level_id_;
    /// Holds the arrival back while a reward is under way, and for good once it has run.
    bool auto_dialog_tag_ = false;
    int open_dialogs_ = 0;
};

} // namespace zizovu
