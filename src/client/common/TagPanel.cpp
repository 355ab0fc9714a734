/*
 * Switches a dialog between pages that are loaded together and shown one at a time. The subclass's
 * `onReset` fills the page and names its panel, which is then animated and wired.
 */
#include "client/common/TagPanel.h"

namespace zizovu {

void TagPanel::loadTabs(std::initializer_list<std::string_view> layouts)
{
    for (const auto name : layouts)
        uiList.push_back(&loadLayout(name));
}

bool TagPanel::resetTagPanel(int index, bool force)
{
    // An index outside 1 to `uiCount()` gives null and changes nothing.
    auto* page = getTagUI(index);
    const bool changed = current_ != index;
    if (!page || !(changed || force))
        return false;

    current_ = index;
    for (auto* layout : uiList)
        layout->setVisible(layout == page);
    onReset(*page, index);
    ++reset_count;
    if (!dialogPanel)
        return false;

    // The squeeze marks a change of page, so the first page shown goes without it.
    if (changed && reset_count > 1)
        dialogPanel->run(sequence(scaleTo(0.1, 0.95, 1.05), scaleTo(0.1, 1.05, 0.95), scaleTo(0.1, 1)));
    // Pages bring their own tab buttons, so wiring is done once for a panel, on its first showing.
    if (wired_.insert(dialogPanel).second)
        wirePage();
    return true;
}

void TagPanel::wirePage()
{
    for (int index = 1; index <= uiCount(); ++index) {
        if (auto* tab = dialogPanel->tryFind(fmt::sprintf("tag_%02d", index)))
            onClick(*tab, Feedback::sound, [this, index] { resetTagPanel(index); });
        else
            game().log.cclog("not tag item %d", index);
    }
    if (auto* button = dialogPanel->tryFind("closeBtn"))
        closeOnClick(*button);
}

} // namespace zizovu
