#pragma once

#include "engine/Node.h"

namespace zizovu {

struct Emitter;
struct ParticleEffect;

/// A particle effect about the node's origin. It starts on its first step in the scene.
///
///     board.add<Particles>({.at = centre, .z = 155}, "lz13.plist").removeWhenDone();
class Particles : public Node {
public:
    explicit Particles(Engine& engine, std::string_view effect = {});

    /// Reads the file now, so that its first use does not.
    static void preload(Engine& engine, std::string_view effect);

    /// Takes the node out of its parent once it is finished.
    Particles& removeWhenDone();
    /// Emits no more; the particles in the air live out their time.
    void stop() { stopped_ = true; }
    /// Emits from the start again.
    void restart();

    /// Whether no particle is left and none will come.
    bool isFinished() const;
    std::size_t particleCount() const;

    /// The file's name, without its ending.
    std::string_view shownPicture() const override { return effect_name_; }

protected:
    void draw(Canvas& canvas, const Paint& paint) override;
    void tick() override;

private:
    struct Particle {
        const Picture* picture;
        Color color;
        Vec2 birthplace; ///< Of a trail's particle: where in the world the origin was.
        Vec2 position;
        Vec2 velocity;
        float speed_kept; ///< After one step.
        float rotation;
        float spin;
        float scale;
        float end_scale;
        float opacity;
        float end_opacity;
        float fade_from;
        float life;
        float age = 0;

        Paint painted(const Paint& paint, Vec2 origin) const;
    };

    /// The particles of one emitter.
    struct Stream {
        const Emitter* emitter;
        std::vector<Particle> particles;
        float owed = 0;
    };

    bool isEmitting(const Emitter& emitter) const;
    void emit(Stream& stream, Vec2 origin);
    Particle bear(const Emitter& emitter, Vec2 origin) const;
    static void advance(Stream& stream);

    std::string effect_name_;
    std::shared_ptr<const ParticleEffect> effect_;
    std::vector<Stream> streams_;
    Vec2 last_origin_;
    int steps_ = 0;
    bool stopped_ = false;
    bool remove_when_done_ = false;
};

} // namespace zizovu
