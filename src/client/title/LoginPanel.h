#pragma once

#include "client/common/Screen.h"

namespace zizovu {

/// The title screen. Behind its picture it checks for an update, logs the player in and then offers the start button.
class LoginPanel : public Screen {
public:
    using Screen::Screen;

    /// What the title shows from its first frame.
    static const std::vector<std::string>& sheets();

private:
    enum class Step { none, upgrade, login, start };

    void prevload(const LayerPara& /*para*/) override { preloadSheets(sheets()); }

    void onCreate() override;
    void onUpdate(double dt, int count) override;

    void addAnimals();
    void doToAction();
    void endStep();

    void upgrade();
    void init_upgrade_dialog(const UpdateOffer& offer);
    void download(const UpdateOffer& offer);
    void login();
    void readyToStar();

    Layout* mainUI = nullptr;
    Node* startPanel = nullptr;
    Node* upgradePanel = nullptr;
    Node* waitPanel = nullptr;
    Step step_ = Step::none;
};

} // namespace zizovu
