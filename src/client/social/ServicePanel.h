#pragma once

#include "client/common/Screen.h"

namespace zizovu {

class ListView;
class TextInput;

/// The screen on which the player writes to customer service and reads its answers.
class ServicePanel : public Screen {
public:
    using Screen::Screen;
    bool create(LayerPara& para) override;

private:
    void onUpdate(double dt, int count) override;

    void send(TextInput& input);
    void initMsgList();
    /// Adds what the view does not show yet, and goes to its end.
    void showNewRows();
    void addMsgToList(const ServiceRow& message);

    ListView* msgList_ = nullptr;
    Node* welcome_ = nullptr;
};

} // namespace zizovu
