#pragma once

#include "client/common/DialogPanel.h"

namespace zizovu {

/// The argument of a tabbed dialog that needs no other.
struct TagArgs {
    std::optional<int> tag_index;
};

/// The base of the dialogs that show one of several pages, each a layout with the buttons "tag_01", "tag_02" and so on.
/// A subclass loads the pages, calls `resetTagPanel` for the first to show, and then `dialogInit`.
class TagPanel : public DialogPanel {
public:
    using DialogPanel::DialogPanel;

    /// Shows a tab, counted from 1. False when it is shown already, unless `force` asks to fill it anew.
    bool resetTagPanel(int index, bool force = false);
    std::optional<int> get_current_mode() const { return current_; }

protected:
    void loadTabs(std::initializer_list<std::string_view> layouts);
    int uiCount() const { return static_cast<int>(uiList.size()); }
    Layout* getTagUI(int index) const { return index >= 1 && index <= uiCount() ? uiList[index - 1] : nullptr; }

    /// Fills the page and sets `dialogPanel` to its panel.
    virtual void onReset(Layout& layout, int index) = 0;

    std::vector<Layout*> uiList;
    int reset_count = 0;

private:
    void wirePage();

    std::optional<int> current_;
    std::set<const Node*> wired_;
};

} // namespace zizovu
