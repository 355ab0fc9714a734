/*
 * Creates layouts by name and adds them to a screen, which keeps a weak handle to the latest one
 * for its timelines.
 */
#include "client/common/Screen.h"

namespace zizovu {

std::unique_ptr<Layout> loadUIFile(Engine& engine, std::string_view name)
{
    return engine.make<Layout>(name);
}

Layout& Screen::loadLayout(std::string_view name, int z)
{
    layout_ = add(loadUIFile(engine(), name), {.z = z});
    return *layout_;
}

void Screen::playTimeline(std::string_view name)
{
    if (layout_)
        layout_->playTimeline(name);
}

} // namespace zizovu
