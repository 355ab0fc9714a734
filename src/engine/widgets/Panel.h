#pragma once

#include "engine/Clip.h"

namespace zizovu {

/// A group that may have a plain background and, after `setClipping(true)`, cuts its children off at its edge.
class Panel : public ClipRect {
public:
    explicit Panel(Engine& engine, Size size = {});

    void setBackground(Color color, float opacity = opaque);

protected:
    void draw(Canvas& canvas, const Paint& paint) override;

private:
    Color background_;
    float background_opacity_ = 0;
};

} // namespace zizovu
