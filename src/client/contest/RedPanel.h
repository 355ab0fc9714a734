#pragma once

#include "client/common/DialogPanel.h"

namespace zizovu {

struct RedArgs {
    RedList red_list;
};

/// The player's red packets, unopened ones first, and the sum of the opened ones.
class RedPanel final : public DialogPanel {
public:
    using DialogPanel::DialogPanel;

    bool create(LayerPara& para) override;

private:
    void initListView(RedList list, bool finished);
    void addRow(std::size_t index);
    static void showRow(Node& row, const RedRow& packet);
    void showTotal();
    void openPacket(Node& row, std::size_t index);
    void reveal(Node& row, std::size_t index);

    /// As shown: a packet that the server has opened stays closed here until its animation has told the amount.
    RedList packets_;
};

/// Opens the dialog, fetching the list first when it is not cached. True when it has sent that request.
bool openRedPanel(Game& game);

} // namespace zizovu
