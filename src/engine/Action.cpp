/*
 * Builds composed actions and applies easing to them. Each step, the runner calls advance on the
 * outermost body, which passes the same ActionStep down to its parts; true means that the part has
 * ended, false that it needs another step. The step's `spent` mark tells whether something has
 * already used up its time, and the composites carry it from part to part. A body that ends resets
 * itself, so that a repeat can run it again.
 */
#include "engine/Action.h"

#include "engine/ActionBody.h"
#include "engine/Scheduler.h"

#include <optional>

namespace zizovu {
namespace {

class Composite : public ActionBody {
public:
    explicit Composite(std::vector<Action> parts) : parts_(std::move(parts))
    {
        // Empty actions have no body, and the code below calls body() on every part without a
        // test.
        std::erase_if(parts_, [](const Action& part) { return !part; });
    }

    void ease(const Easing& easing) override
    {
        for (auto& part : parts_)
            part.body()->ease(easing);
    }

protected:
    std::vector<Action> parts_;
};

class Sequence final : public Composite {
public:
    using Composite::Composite;

    bool advance(ActionStep& step) override
    {
        // Goes on to the next part within the same step when one ends, so a call placed after a
        // delay runs in the step that ends the delay. A halted step leaves current_ where it is.
        for (; current_ < parts_.size(); ++current_)
            if (step.halted() || !parts_[current_].body()->advance(step))
                return false;
        current_ = 0;
        return true;
    }

private:
    std::size_t current_ = 0;
};

class Spawn final : public Composite {
public:
    using Composite::Composite;

    bool advance(ActionStep& step) override
    {
        // Remembers which parts have ended, so that a short part is not started again while a
        // longer one still runs. New entries are false; those from earlier steps are kept.
        ended_.resize(parts_.size());
        const bool spent_before = step.spent;
        bool spent_by_any = spent_before;
        for (std::size_t i = 0; i < parts_.size() && !step.halted(); ++i) {
            // Parts run side by side, so each starts from the mark as it stood before the spawn;
            // otherwise the first delay would use up the step for its siblings. Afterwards the
            // step counts as spent if any part spent it.
            step.spent = spent_before;
            ended_[i] = ended_[i] || parts_[i].body()->advance(step);
            spent_by_any |= step.spent;
        }
        step.spent = spent_by_any;
        if (std::find(ended_.begin(), ended_.end(), false) != ended_.end())
            return false;
        ended_.clear();
        return true;
    }

private:
    std::vector<bool> ended_;
};

class Repeat final : public ActionBody {
public:
    Repeat(Action action, std::optional<int> times) : action_(std::move(action)), times_(times) {}

    bool advance(ActionStep& step) override
    {
        while (!step.stopped) {
            // True when the round begins in this very step, false when it carries on from an
            // earlier one.
            const bool fresh = !std::exchange(under_way_, true);
            const bool spent_before = step.spent;
            if (!action_.body()->advance(step))
                return false;
            under_way_ = false;
            // A counted repeat may finish many rounds in one step: three rounds of a plain call
            // make three calls at once. The count returns to 0 for the case that this repeat is
            // itself repeated.
            if (times_ && ++rounds_ == *times_) {
                rounds_ = 0;
                return true;
            }
            // An endless round that takes no time runs once a step.
            if (!times_ && fresh && step.spent == spent_before)
                break;
        }
        return false;
    }

    void ease(const Easing& easing) override { action_.body()->ease(easing); }

private:
    Action action_;
    std::optional<int> times_;
    int rounds_ = 0;
    bool under_way_ = false;
};

} // namespace

// Defined here, where ActionBody is complete, because the unique_ptr needs its destructor.
Action::Action() = default;
Action::Action(std::unique_ptr<ActionBody> body) : body_(std::move(body)) {}
Action::Action(Action&&) noexcept = default;
Action& Action::operator=(Action&&) noexcept = default;
Action::~Action() = default;

// False as well once the runner has let go of the action, or for a handle that never had one.
bool ActionHandle::running() const
{
    const auto action = action_.lock();
    return action && !action->stopped;
}

void ActionHandle::stop()
{
    // Only raises the flag on the shared record, so stopping twice or after the end does no harm.
    if (const auto action = action_.lock())
        action->stopped = true;
}

Action sequence(std::vector<Action> parts)
{
    return Action(std::make_unique<Sequence>(std::move(parts)));
}

Action spawn(std::vector<Action> parts)
{
    return Action(std::make_unique<Spawn>(std::move(parts)));
}

Action repeat(Action action, int times)
{
    // Repeat uses its action's body without a test, so an empty action must not reach it. Zero or
    // fewer rounds give an empty action too.
    return action && times > 0 ? Action(std::make_unique<Repeat>(std::move(action), times)) : Action();
}

Action forever(Action action)
{
    return action ? Action(std::make_unique<Repeat>(std::move(action), std::nullopt)) : Action();
}

Action ease(Action action, const Easing& easing)
{
    // Changes the body in place and hands the same action back; an empty one passes through.
    if (action)
        action.body()->ease(easing);
    return action;
}

Action easeIn(Action action, float rate)
{
    // The rate is captured by value, because the easing is called long after this function has
    // returned.
    return ease(std::move(action), [rate](float t) { return easing::in(t, rate); });
}

Action easeOut(Action action, float rate)
{
    return ease(std::move(action), [rate](float t) { return easing::out(t, rate); });
}

Action easeInOut(Action action, float rate)
{
    return ease(std::move(action), [rate](float t) { return easing::inOut(t, rate); });
}

Action easeSineIn(Action action)
{
    return ease(std::move(action), easing::sineIn);
}

Action easeSineOut(Action action)
{
    return ease(std::move(action), easing::sineOut);
}

Action easeSineInOut(Action action)
{
    return ease(std::move(action), easing::sineInOut);
}

Action easeBackIn(Action action)
{
    return ease(std::move(action), easing::backIn);
}

Action easeBackOut(Action action)
{
    return ease(std::move(action), easing::backOut);
}

Action easeBackInOut(Action action)
{
    return ease(std::move(action), easing::backInOut);
}

Action easeElasticIn(Action action, float period)
{
    return ease(std::move(action), [period](float t) { return easing::elasticIn(t, period); });
}

Action easeElasticOut(Action action, float period)
{
    return ease(std::move(action), [period](float t) { return easing::elasticOut(t, period); });
}

Action easeBounceOut(Action action)
{
    return ease(std::move(action), easing::bounceOut);
}

} // namespace zizovu
