/*
 * Simulates a particle effect in fixed steps, with one stream of particles for each emitter. A
 * tick first ages and moves the living particles, then emits new ones, and drawing works out their
 * looks from their age. `steps_` counts from the last restart and decides which emitters are still
 * active. Once nothing is left the node stops ticking, until `restart` or `removeWhenDone` wakes
 * it. Streams point into the effect, which `effect_` keeps alive.
 */
#include "engine/animation/Particles.h"

#include "engine/Canvas.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/loadData.h"

namespace zizovu {
namespace {

constexpr std::size_t most_particles = 1000; ///< Of one emitter.
constexpr auto step_time = static_cast<float>(step_seconds);

std::shared_ptr<const ParticleEffect> loadEffect(Engine& engine, std::string_view name)
{
    return loadData<ParticleEffect>(engine, "particles", name);
}

} // namespace

Particles::Particles(Engine& engine, std::string_view effect)
    : Node(engine), effect_name_(effect.substr(0, effect.find('.'))), effect_(loadEffect(engine, effect))
{
    for (const auto& emitter : effect_->emitters)
        streams_.push_back({&emitter});
    restart();
}

void Particles::preload(Engine& engine, std::string_view effect)
{
    loadEffect(engine, effect);
}

Particles& Particles::removeWhenDone()
{
    remove_when_done_ = true;
    // A finished effect no longer ticks; one more tick lets it notice that it is done and remove
    // itself.
    setTicking(true);
    return *this;
}

// Particles in the air stay. What a stream was still owed is replaced by the burst, not added to
// it.
void Particles::restart()
{
    steps_ = 0;
    stopped_ = false;
    for (auto& stream : streams_)
        stream.owed = static_cast<float>(stream.emitter->burst);
    setTicking(true);
}

bool Particles::isFinished() const
{
    return std::ranges::all_of(
        streams_, [&](const Stream& stream) { return stream.particles.empty() && !isEmitting(*stream.emitter); });
}

std::size_t Particles::particleCount() const
{
    std::size_t count = 0;
    for (const auto& stream : streams_)
        count += stream.particles.size();
    return count;
}

// The first step emits whatever the duration, so a burst with duration 0 comes out once. After
// `stop` not even that step emits.
bool Particles::isEmitting(const Emitter& emitter) const
{
    return !stopped_ && (steps_ == 0 || emitter.duration < 0 || steps_ * step_seconds < emitter.duration);
}

void Particles::tick()
{
    const auto origin = toWorld({});
    // There is no earlier step to spread from, and an old origin would draw a line from there to
    // here.
    if (steps_ == 0)
        last_origin_ = origin;
    for (auto& stream : streams_) {
        // Runs before emitting, so that new particles are first drawn at age 0, where they were
        // born.
        advance(stream);
        if (isEmitting(*stream.emitter))
            emit(stream, origin);
    }
    last_origin_ = origin;
    // Counted before the check below: at step 0 an emitter counts as active, and the effect could
    // not finish.
    ++steps_;

    if (!isFinished())
        return;
    setTicking(false);
    if (remove_when_done_)
        removeFromParent();
}

// Fractions are carried over: at 0.4 a step the debt goes 0.4, 0.8, 1.2, so the third step emits
// one and keeps 0.2. Particles above the limit are dropped, not owed. As no stream grows past the
// limit, the subtraction cannot wrap.
void Particles::emit(Stream& stream, Vec2 origin)
{
    stream.owed += stream.emitter->rate * step_time;
    const float due = std::floor(std::max(stream.owed, 0.F));
    stream.owed -= due;
    const auto count = std::min(static_cast<std::size_t>(due), most_particles - stream.particles.size());
    // Spread over the way since the last step, so that a fast emitter leaves a line and not clumps.
    for (std::size_t born = 1; born <= count; ++born) {
        // Runs up to 1: four particles are born at 0.25, 0.5, 0.75 and 1 of the way, the last at
        // the present origin.
        const double share = static_cast<double>(born) / static_cast<double>(count);
        stream.particles.push_back(bear(*stream.emitter, last_origin_ + (origin - last_origin_) * share));
    }
}

// Direction 0 points along positive y and turns clockwise, so 90 with speed 100 gives (100, 0).
// Drag is a decay per second: at 1, about 37% of the speed is left after one second, and a
// negative drag counts as none. A life lasts at least one step, which keeps the division by it in
// `painted` valid.
Particles::Particle Particles::bear(const Emitter& emitter, Vec2 origin) const
{
    auto& random = engine().random();
    const auto draw = [&](Emitter::Range range) { return static_cast<float>(random.between(range.x, range.y)); };
    const auto half = emitter.area.centre();
    const auto heading = Transform::of({}, draw(emitter.direction));
    return {
        .picture = &random.pick(emitter.pictures),
        .color = random.pick(emitter.colors),
        .birthplace = origin,
        .position = {draw({-half.x, half.x}), draw({-half.y, half.y})},
        .velocity = heading.apply({0, draw(emitter.speed)}),
        .speed_kept = std::exp(-std::max(draw(emitter.drag), 0.F) * step_time),
        .rotation = draw(emitter.rotation),
        .spin = draw(emitter.spin),
        .scale = draw(emitter.scale),
        .end_scale = draw(emitter.end_scale),
        .opacity = draw(emitter.opacity),
        .end_opacity = draw(emitter.end_opacity),
        .fade_from = draw(emitter.fade_from),
        .life = std::max(draw(emitter.life), step_time),
    };
}

void Particles::advance(Stream& stream)
{
    for (auto& particle : stream.particles) {
        particle.velocity = particle.velocity * particle.speed_kept + stream.emitter->gravity * step_time;
        particle.position += particle.velocity * step_time;
        particle.rotation += particle.spin * step_time;
        particle.age += step_time;
    }
    // Leaves only particles whose age is below their life, which `painted` relies on.
    std::erase_if(stream.particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

Paint Particles::Particle::painted(const Paint& paint, Vec2 origin) const
{
    const float lived = age / life;
    // Fading fills the rest of the life: from 0.5 on, a particle at 0.75 is half faded. The
    // divisor is above 0, because `lived` is below 1 and above `fade_from` here.
    const float faded = lived > fade_from ? (lived - fade_from) / (1 - fade_from) : 0;
    // The end scale is a factor on the particle's own scale: scale 2 with end scale 0.5 ends at
    // size 1.
    const float size = scale * std::lerp(1.F, end_scale, lived);
    return paint.placed(Transform::of(origin + position, rotation, {size, size}))
        .tinted(color, std::clamp(std::lerp(opacity, end_opacity, faded), 0.F, opaque));
}

void Particles::draw(Canvas& canvas, const Paint& paint)
{
    for (const auto& [emitter, particles, owed] : streams_) {
        auto shared = paint;
        shared.blend = emitter->blend;
        // A trail's birthplaces are in the world. Mapping them back through the node's present
        // place leaves the particles behind when the node moves; the others move with it.
        const auto from_world = emitter->trail ? transformToWorld().inverse() : Transform{};
        for (const auto& particle : particles) {
            const auto origin = emitter->trail ? from_world.apply(particle.birthplace) : Vec2{};
            const auto size = particle.picture->size;
            canvas.draw(*particle.picture, {-size.centre(), size}, particle.painted(shared, origin));
        }
    }
}

} // namespace zizovu
