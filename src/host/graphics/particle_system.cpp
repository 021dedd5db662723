/*
 * Each animation step ages and moves the live particles, removes the expired ones, then emits what
 * the rate has made due. Play starts the emission with a burst, and Stop or an elapsed duration
 * ends it. Draw changes no particle: it derives swing, size and colour from each one's age.
 */
#include "host/graphics/particle_system.h"

#include <glm/ext/matrix_transform.hpp>

#include "host/core/time.h"

namespace marivole {
namespace {

constexpr float kPrewarmStep = 0.05f;
constexpr float kFullTurn = 2 * kPi;

}  // namespace

void ParticleSystem::Play() {
    _commanded = true;
    if (_playing) return;
    _owed = 0;
    _playedFor = 0;
    Emit(burst);
    // A mere burst is over at once, and can be played again.
    _playing = rate > 0;
}

void ParticleSystem::Stop() {
    _commanded = true;
    _playing = false;
}

void ParticleSystem::OnCreate() {
    Renderer::OnCreate();
    _random = RandomGenerator(seed);
}

void ParticleSystem::OnStart() {
    if (!playOnStart || _commanded) return;
    Play();
    // Prewarming takes ordinary steps, about 20 for a longest lifetime of 1, so it counts towards
    // `duration` and can end the emission.
    for (float time = 0; prewarm && time < lifetime.max; time += kPrewarmStep) Advance(kPrewarmStep);
}

void ParticleSystem::OnAnimate() {
    Advance(Time::delta());
}

void ParticleSystem::Advance(float seconds) {
    for (Particle& particle : _particles) {
        particle.remainingLifetime -= seconds;
        particle.velocity += acceleration * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Done before emission, so that the expired leave room under `maxParticles` for this step's
    // births.
    std::erase_if(_particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
    if (!_playing) return;

    _owed += rate * seconds;
    // Only whole particles are emitted and the fraction carries over: a rate of 10 over 0.25
    // seconds owes 2.5, asks for 2 and keeps 0.5. Those that Emit turns away are not owed again.
    const float due = std::floor(_owed);
    _owed -= due;
    Emit(static_cast<int>(due));
    _playedFor += seconds;
    if (duration > 0 && _playedFor >= duration) _playing = false;
}

void ParticleSystem::Emit(int count) {
    for (; emitting && count > 0 && particleCount() < maxParticles; --count) _particles.push_back(NewParticle());
}

ParticleSystem::Particle ParticleSystem::NewParticle() {
    Particle particle{};
    particle.position = Pick({area * -0.5f, area * 0.5f});
    const float heading = _random.Float(0, kFullTurn);
    particle.velocity = Pick(velocity);
    particle.velocity += Vec3(std::cos(heading), std::sin(heading), 0) * Pick(radialSpeed);
    particle.rotation = Pick(rotation);
    particle.spin = Pick(spin);
    particle.size = startSize * Pick(sizeFactor);
    particle.phase = _random.Float(0, kFullTurn);
    // The lower bound matters because Draw divides by the lifetime.
    particle.lifetime = particle.remainingLifetime = std::max(Pick(lifetime), Time::kStep);
    particle.color = startColor * palette.Evaluate(_random.Float());
    if (!sprites.empty()) particle.sprite = sprites[_random.Int(0, static_cast<int>(sprites.size()))];
    return particle;
}

Vec3 ParticleSystem::Pick(Between<Vec3> range) {
    // Braces fix the order of the draws as x, y, z; a call in parentheses would leave it
    // unspecified, and with it what a seed yields.
    return Vec3{_random.Float(range.min.x, range.max.x), _random.Float(range.min.y, range.max.y),
                _random.Float(range.min.z, range.max.z)};
}

void ParticleSystem::Draw(DrawList& list) const {
    for (const Particle& particle : _particles) {
        if (particle.sprite) Draw(list, particle);
    }
}

void ParticleSystem::Draw(DrawList& list, const Particle& particle) const {
    const float age = particle.lifetime - particle.remainingLifetime;
    const float progress = Clamp01(age / particle.lifetime);
    // Subtracting the phase's sine makes the swing 0 at birth, so a particle starts where it was
    // born, but can stray up to twice `sway` to one side.
    const float swing = sway * (std::sin(particle.phase + kFullTurn * swayRate * age) - std::sin(particle.phase));
    // Dividing by the sprite's width makes `size` the drawn width: size 2 with `endScale` 0.5 is
    // 1.5 at half its life, a scale of 0.5 for a sprite 3 wide.
    const float scale = particle.size * Lerp(1.0f, endScale, progress) / particle.sprite->bounds.width;

    Mat4 placement = glm::translate(entity().localToWorld(), particle.position + kRight * swing);
    placement = glm::scale(glm::rotate(placement, glm::radians(particle.rotation), kForward), Vec3(scale));
    list.AddSprite(*particle.sprite, placement, particle.color * colorOverLife.Evaluate(progress),
                   sharedMaterial().get());
}

}  // namespace marivole
