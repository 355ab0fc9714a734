/*
 * Loads a named layout into a tree of nodes and plays its timelines. The constructor hands the
 * loaded data to a LayoutBuilder, which also fills the timelines, the fit and the family of
 * included layouts. Timeline calls go to each family member that has the name, and playing
 * switches on the ticking that tick() switches off again when nothing is left to play.
 */
#include "engine/layout/Layout.h"

#include "engine/layout/LayoutBuilder.h"
#include "engine/layout/NodeData.h"
#include "engine/layout/ScreenFit.h"
#include "engine/layout/Timelines.h"
#include "engine/loadData.h"

namespace zizovu {

Layout::Layout(Engine& engine, std::string_view name)
    : Node(engine), file_(name), timelines_(std::make_unique<Timelines>()),
      screen_fit_(std::make_unique<ScreenFit>()), family_{this}
{
    if (name.empty())
        return;
    const auto data = loadData<NodeData>(engine, "layouts", name);
    // Stored before building, since the builder passes it on to the included layouts.
    source_ = data;
    LayoutBuilder(*this).buildRoot(*data);
}

Layout::~Layout() = default;

double Layout::playTimeline(std::string_view name, std::optional<bool> loop)
{
    const auto owners = ownersOf(name);
    if (owners.empty())
        engine().log().missing(fmt::format("timeline {} of {}", name, file_.empty() ? this->name() : file_));

    float length = 0;
    for (auto* owner : owners) {
        owner->timelines_->play(name, loop);
        // Each owner steps its own timelines, so the owner must tick, not just this layout.
        owner->setTicking(true);
        // The longest counts: lengths of 0.5 and 1.2 answer 1.2, and no owner at all answers 0.
        // The find cannot miss, as ownersOf has just found the name there.
        length = std::max(length, owner->timelines_->find(name)->length);
    }
    return length;
}

void Layout::stopTimeline(std::string_view name)
{
    for (auto* owner : ownersOf(name))
        owner->timelines_->stop(name);
}

bool Layout::hasTimeline(std::string_view name) const
{
    return !ownersOf(name).empty();
}

bool Layout::isPlaying(std::string_view name) const
{
    return std::ranges::any_of(ownersOf(name), [&](const Layout* owner) { return owner->timelines_->isPlaying(name); });
}

void Layout::drawSubtree(Canvas& canvas, const Paint& own, const Paint& for_children)
{
    // Here and not in a tick, because the window may be resized while the layout is paused.
    screen_fit_->refresh(engine().designSize());
    Node::drawSubtree(canvas, own, for_children);
}

void Layout::tick()
{
    timelines_->step();
    if (timelines_->isIdle())
        setTicking(false);
}

std::vector<Layout*> Layout::ownersOf(std::string_view timeline) const
{
    std::vector<Layout*> owners;
    // The references are weak, so an included layout that is gone is passed over.
    for (const auto& member : family_)
        if (member && member->timelines_->find(timeline))
            owners.push_back(member.get());
    return owners;
}

} // namespace zizovu
