/*
 * Runs the pets screen and its three tabs. onReset() points `dialogPanel` at the panel of the tab
 * being shown and calls that tab's reset method, which builds the tab's object on the first visit
 * and reuses it later. The own-pets and upgrade tabs share `pet_index_` by reference, and both are
 * refreshed on each visit.
 */
#include "client/pets/PetPanel.h"

#include "client/common/Navigation.h"

namespace zizovu {
namespace {

enum PetTab { own_pets_tab = 1, handbook_tab };

constexpr std::array tab_panels{"petPanel", "bookPanel", "upgradePanel"};
constexpr auto help_seen_key = "pet_panel_first_opened";

} // namespace

bool PetPanel::create(LayerPara& para)
{
    loadTabs({"qvui_pet", "qvui_handbook", "qvui_upgrade"});
    for (auto* page : uiList)
        onClick(page->find("helpBtn"), Feedback::throb, [this] { scene().add("HelpPanel"); });

    // A page out of range is pulled to the nearest tab: 0 opens the first.
    resetTagPanel(std::clamp(para.args<PetArgs>().page_index, 1, uiCount()));
    para.io_event = true;
    dialogInit(para);
    // The dialog base has just made the shown tab's "actionBtn" close the screen.
    if (compound_)
        wireCompoundButton();
    return true;
}

void PetPanel::onReset(Layout& layout, int index)
{
    // Tabs count from 1, the array from 0. This must come first, as the reset methods search
    // `dialogPanel`.
    dialogPanel = &layout.find(tab_panels.at(index - 1));
    if (index == own_pets_tab)
        resetPetPanel();
    else if (index == handbook_tab)
        resetBookPanel();
    else
        resetUpgradePanel();
}

void PetPanel::resetPetPanel()
{
    game().reminders.clean_remind(Reminder::new_pet);
    if (!own_pets_)
        own_pets_.emplace(game(), *dialogPanel, pet_index_);
    own_pets_->refresh();
    if (!game().settings.conf_get(help_seen_key)) {
        scene().add("HelpPanel");
        game().settings.conf_set(help_seen_key, 1);
    }
}

void PetPanel::resetBookPanel()
{
    // Returning early also keeps the button from being wired again on later visits.
    if (handbook_)
        return;
    handbook_.emplace(game(), *dialogPanel);
    onClick(dialogPanel->find("shoujiBtn"), Feedback::press,
            [this] { playCloseAction([&game = game()] { dandan_net(game, {}); }, 0.1); });
}

void PetPanel::resetUpgradePanel()
{
    if (!compound_) {
        compound_.emplace(game(), *dialogPanel, pet_index_);
        wireCompoundButton();
    }
    compound_->refresh();
}

void PetPanel::wireCompoundButton()
{
    // `compound_` is read at the click, so it must be built before the button is wired.
    onClick(dialogPanel->find("actionBtn"), Feedback::throb, [this] { compound_->compound(); });
}

} // namespace zizovu
