#pragma once

#include <array>
#include <cstddef>

namespace zizovu {

/// How far a view is scrolled along one axis, from 0 to its range, as a finger drags, flings and lets go of it.
class ScrollMotion {
public:
    /// Beyond an end while it is pulled there or springs back.
    float position() const { return position_; }
    /// Where a glide will end; otherwise the position.
    float destination() const { return state_ == State::gliding ? glide_to_ : position_; }
    float range() const { return range_; }
    /// In points a second.
    float velocity() const { return velocity_; }
    bool isHeld() const { return state_ == State::held; }

    void setRange(float range);
    void setBounce(bool bounce) { bounce_ = bounce; }
    /// Goes to a position within the range, slowing down toward it; at once when `seconds` is 0.
    void glideTo(float position, double seconds);

    void grab();
    void drag(float distance);
    /// Lets it coast on with the finger's last speed.
    void release();

    void step();

private:
    enum class State { resting, held, coasting, gliding };

    float overshoot() const;
    void stopAtEnds();
    void measureFinger();
    void coast();
    void glide();

    State state_ = State::resting;
    float position_ = 0;
    float range_ = 0;
    float velocity_ = 0;
    bool bounce_ = true;

    std::array<float, 5> recent_drags_{}; ///< The finger's way in each of the last steps, newest first.
    std::size_t held_steps_ = 0;

    float glide_from_ = 0;
    float glide_to_ = 0;
    int glide_steps_ = 0;
    int glide_done_ = 0;
};

} // namespace zizovu
