#pragma once

#include "client/common/DialogPanel.h"
#include "client/social/HeadChooser.h"

namespace zizovu {

class TextInput;

/// The settings: sound switches, the player's id, name and head, what they own, and the ways to friends and "about".
class SetPanel : public DialogPanel {
public:
    using DialogPanel::DialogPanel;
    bool create(LayerPara& para) override;

private:
    void wireSwitches();
    void showUser(Node& userInfo);
    void wireNameInput(TextInput& input);
    void rename(TextInput& input);
    void showInfo(Node& infoPanel);
    void wireFolding(Node& infoPanel);
    /// Closes, and opens that dialog over the same backdrop.
    void leaveFor(std::string dialog, std::any arguments, std::optional<double> delay = {});

    std::optional<HeadChooser> head_chooser_;
    std::string opening_name_;
    bool dark_backdrop_ = false;
    ActionHandle discarding_name_;
    ActionHandle hiding_info_;
};

} // namespace zizovu
