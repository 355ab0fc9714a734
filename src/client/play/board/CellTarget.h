#pragma once

#include "client/play/board/CellView.h"
#include "engine/Sprite.h"

namespace zizovu {

class CellTarget : public CellView {
public:
    CellTarget(Engine& engine, const rules::Cell& cell);

    /// Flaps for good, having left the board.
    void doFly();

protected:
    void onIdle() override;

private:
    Sprite& imgSpr_;
};

} // namespace zizovu
