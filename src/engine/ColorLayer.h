#pragma once

#include "engine/Node.h"

namespace zizovu {

/// A plain rectangle, anchored at its lower left corner. Its children inherit neither its colour nor its opacity.
class ColorLayer : public Node {
public:
    explicit ColorLayer(Engine& engine, Size size = {}, Color color = black, float opacity = opaque);

protected:
    void draw(Canvas& canvas, const Paint& paint) override;
    bool tintsChildren() const override { return false; }
};

} // namespace zizovu
