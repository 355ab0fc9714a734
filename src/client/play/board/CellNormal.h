#pragma once

#include "client/play/board/CellView.h"
#include "engine/Sprite.h"

namespace zizovu {

/// A plain gem, and the base of the other coloured pieces.
class CellNormal : public CellView {
public:
    CellNormal(Engine& engine, const rules::Cell& cell, IdleWait idle_wait = {8, 18});

    void redraw(const rules::Cell& cell) override;
    void doLight() override;
    void doLigthAnim() override;
    void removeAction() override;

protected:
    void onIdle() override;
    /// The digit of a limit gem or a bomb.
    void showNumber(int number);

private:
    Sprite& bgSpr_;
    Sprite* shine_ = nullptr;
    Sprite* number_ = nullptr;
};

} // namespace zizovu
