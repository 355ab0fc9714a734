#include "client/title/LoginPanel.h"

#include "base/NodeGeometry.h"
#include "client/title/UpgradeBar.h"

namespace zizovu {
namespace {

/// The animal of the n-th panel is the animation "an<n>".
constexpr std::array animal_panels{"xingxingPanel", "songshuPanel", "wuguiPanel",   "kaolaPanel",
                                   "bearPanel",     "targerPanel",  "xiongmaoPanel"};

} // namespace

const std::vector<std::string>& LoginPanel::sheets()
{
    static const std::vector<std::string> shown{"title.plist",   "ui.plist",   "peekers.plist",
                                                "puppets.plist", "logo.plist", "load.plist"};
    return shown;
}

void LoginPanel::onCreate()
{
    mainUI = &loadLayout("qvui_login");
    coverScreen(mainUI->find("sky"));
    // The meadow grows down from the horizon, so that the sky stays above it.
    auto& meadow = mainUI->find("meadow");
    ccsSetAnchorPoint(meadow, {0.5, 1});
    coverScreen(meadow);
    playTimeline("login");
    addAnimals();

    startPanel = &mainUI->find("startPanel");
    upgradePanel = &mainUI->find("upgradePanel");
    waitPanel = &mainUI->find("waitPanel");
    for (auto* panel : {startPanel, upgradePanel, waitPanel})
        panel->setVisible(false);

    auto& recommendBtn = mainUI->find("recommendBtn");
    recommendBtn.setVisible(!isOfferChannel(game().update.get_ch_id()));
    onClick(recommendBtn, Feedback::sound, [this] { game().purchases.openMoreGameJ(); });

    doToAction();
}

void LoginPanel::addAnimals()
{
    for (int number = 1; const auto* name : animal_panels) {
        auto& panel = mainUI->find(name);
        auto& animal = panel.add<Armature>({}, fmt::format("an{}.ExportJson", number++), "an1");
        onClick(panel, Feedback::none, [this, &panel, &animal] {
            animal.play("an2");
            panel.setTouchesEnabled(false);
            after(4, [&panel, &animal] {
                animal.play("an1");
                panel.setTouchesEnabled(true);
            });
        });
    }
}

void LoginPanel::doToAction()
{
    switch (step_) {
    case Step::none:
        return upgrade();
    case Step::upgrade:
        return login();
    case Step::login:
        return readyToStar();
    case Step::start:
        return;
    }
}

void LoginPanel::endStep()
{
    setUpdateEnabled(false);
    run(call([this] { doToAction(); }));
}

void LoginPanel::upgrade()
{
    step_ = Step::upgrade;
    waitPanel->setVisible(true);
    game().update.checkVersion(guard([this](const std::optional<UpdateOffer>& offer) {
        waitPanel->setVisible(false);
        if (!offer)
            endStep();
        else if (offer->forced)
            download(*offer);
        else
            init_upgrade_dialog(*offer);
    }));
}

void LoginPanel::init_upgrade_dialog(const UpdateOffer& offer)
{
    upgradePanel->setVisible(true);
    onClick(upgradePanel->find("OKBtn"), Feedback::none, [this, offer] {
        upgradePanel->setVisible(false);
        download(offer);
    });
    onClick(upgradePanel->find("closeBtn"), Feedback::none, [this] {
        upgradePanel->setVisible(false);
        endStep();
    });
}

void LoginPanel::download(const UpdateOffer& offer)
{
    auto& panel = mainUI->find("downloadPanel");
    panel.setVisible(true);
    auto& bar = add<UpgradeBar>({.at = {240, 300}, .z = 1, .name = "upgrade_node"});
    const auto finish = guard([this, &panel, &bar] {
        panel.setVisible(false);
        bar.removeFromParent();
        endStep();
    });
    game().update.versionE_upgrade(
        offer.url,
        [&update = game().update, version = offer.version, finish = Callback(finish)](bool installed) {
            if (installed)
                update.set_version(version);
            finish();
        },
        bar.guard([&bar](int percent) { bar.report(percent); }));
}

void LoginPanel::login()
{
    step_ = Step::login;
    waitPanel->setVisible(true);
    game().record.user_load();
    game().account.user_login();

    auto& logo = add<Armature>({.at = {300, 600}, .z = 3}, "logo.ExportJson", "logo1");
    logo.after(1.5, [&logo] { logo.play("logo2"); });
    setUpdateEnabled(true);
}

void LoginPanel::onUpdate(double, int)
{
    if (game().link.get_network_count() > 0)
        return;
    if (!game().account.user_is_login())
        toast("登陆超时");
    endStep();
}

void LoginPanel::readyToStar()
{
    step_ = Step::start;
    waitPanel->setVisible(false);
    scene().setLoadPanel("LoadPanel");
    startPanel->setVisible(true);

    auto& button = startPanel->find("starBtn");
    onClick(button, Feedback::throb, [this, &button] {
        button.setTouchesEnabled(false);
        scene().waitAction([&scene = scene()] { scene.jump("LevelMenu"); }, 0.2);
    });
    button.run(forever(
        sequence(delay(1), scaleTo(0.1, 1.1, 0.9), scaleTo(0.1, 0.9, 1.1), scaleTo(0.1, 1.1, 0.9), scaleTo(0.1, 1))));
}

} // namespace zizovu
