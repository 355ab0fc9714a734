#pragma once

#include "client/common/TagPanel.h"
#include "client/pets/CompoundTab.h"
#include "client/pets/HandbookTab.h"
#include "client/pets/OwnPetsTab.h"

namespace zizovu {

struct PetArgs {
    int page_index = 1;
};

/// The pets screen. Each tab is built when it is first shown.
class PetPanel : public TagPanel {
public:
    using TagPanel::TagPanel;
    bool create(LayerPara& para) override;

private:
    void onReset(Layout& layout, int index) override;
    void resetPetPanel();
    void resetBookPanel();
    void resetUpgradePanel();
    void wireCompoundButton();

    int pet_index_ = 0;
    std::optional<OwnPetsTab> own_pets_;
    std::optional<HandbookTab> handbook_;
    std::optional<CompoundTab> compound_;
};

} // namespace zizovu
