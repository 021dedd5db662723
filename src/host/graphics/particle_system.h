#pragma once

#include <vector>

#include "host/core/random.h"
#include "host/graphics/gradient.h"
#include "host/graphics/renderer.h"

namespace marivole {

/// A value that each particle draws anew.
template <class T>
struct Between {
    T min;
    T max;
};

/// Emits, moves and draws small sprites in its entity's space; they lie in the x-y plane. It has its own generator,
/// so the game's random numbers do not depend on it.
class ParticleSystem : public Renderer {
public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float rotation;
        float spin;
        float size;
        float phase;
        float lifetime;
        float remainingLifetime;
        Color color;
        const Sprite* sprite;
    };

    /// Each particle shows one of these.
    std::vector<const Sprite*> sprites;
    int maxParticles = 100;
    bool playOnStart = true;
    /// With `playOnStart`: starts as if it had been playing for a lifetime.
    bool prewarm = false;
    bool emitting = true;
    /// Particles a second, and particles at once on `Play`.
    float rate = 10;
    int burst = 0;
    /// How long it emits after `Play`; for ever when 0.
    float duration = 0;
    int seed = 0;

    /// The size of the box around the origin in which particles are born.
    Vec3 area{0};
    Between<float> lifetime{1, 1};
    Between<Vec3> velocity{Vec3(0), Vec3(0)};
    /// Added to the velocity, in a random direction of the x-y plane.
    Between<float> radialSpeed{0, 0};
    Vec3 acceleration{0};
    /// A sideways swing: its reach, and swings a second.
    float sway = 0;
    float swayRate = 0.5f;
    Between<float> rotation{0, 0};
    Between<float> spin{0, 0};
    /// A particle's width: `startSize` times a factor from `sizeFactor`, growing to `endScale` times that.
    float startSize = 1;
    Between<float> sizeFactor{1, 1};
    float endScale = 1;
    /// A particle's colour: `startColor` times a random one of `palette` times `colorOverLife`.
    Color startColor;
    Gradient palette;
    Gradient colorOverLife;

    void Play();
    /// Ends the emission; the live particles live on.
    void Stop();
    bool playing() const { return _playing; }
    std::vector<Particle>& particles() { return _particles; }
    int particleCount() const { return static_cast<int>(_particles.size()); }

    void OnCreate() override;
    void OnStart() override;
    void OnAnimate() override;
    void Draw(DrawList& list) const override;

private:
    void Advance(float seconds);
    void Emit(int count);
    Particle NewParticle();
    float Pick(Between<float> range) { return _random.Float(range.min, range.max); }
    Vec3 Pick(Between<Vec3> range);
    void Draw(DrawList& list, const Particle& particle) const;

    std::vector<Particle> _particles;
    RandomGenerator _random;
    float _playedFor = 0;
    /// The part of a particle that is due but not yet born.
    float _owed = 0;
    bool _playing = false;
    /// Played or stopped by hand, which overrules `playOnStart`.
    bool _commanded = false;
};

}  // namespace marivole
