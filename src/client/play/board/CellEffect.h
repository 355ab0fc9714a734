#pragma once

#include "client/play/board/CellNormal.h"

namespace zizovu {

/// A special's face on a golden ball, for wherever it is shown without a gem.
std::unique_ptr<Node> cell_effect_sprtie(Engine& engine, int level);

/// A glowing gem with the face of its level.
class CellEffect : public CellNormal {
public:
    CellEffect(Engine& engine, const rules::Cell& cell);

    void doLigthAnim() override;

protected:
    void onIdle() override;

private:
    std::string face_frames_;
    Sprite& face_;
};

} // namespace zizovu
