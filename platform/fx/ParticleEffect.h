// A particle effect part. Play and stop act on the effect and on the effects of its children;
// stop ends emission and lets particles already emitted run out.
//
// A CPU particle system: play emits a burst and then, for `duration` seconds (or until stop
// when it is 0), `rate` particles per second, from the object's world position. Each particle
// flies at `speed` in a direction within `spread` degrees around up, falls with `gravity`, and
// over its `lifetime` goes from the start to the end size and alpha. Random choices come from
// the effect's own generator, seeded from the object's path and the play count, so a run is
// the same every time. At most kMaxParticles live at once; emission beyond that is dropped.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Part.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

// How an effect emits; authored in scene files. Negative numbers count as 0.
struct ParticleSettings {
    int burst = 12;        // particles emitted at once on play
    float rate = 0;        // particles per second while playing (0: burst only)
    float duration = 0.6f; // seconds of emission after play (0: until stopped)
    float lifetime = 0.8f; // seconds a particle lives
    float speed = 260;     // design pixels per second
    float spread = 360;    // degrees around the up direction
    float startSize = 36;  // design pixels
    float endSize = 8;     // design pixels
    float startAlpha = 1;  // 0..1
    float endAlpha = 0;    // 0..1
    float gravity = 0;     // design pixels per second squared, downwards
    std::string sprite = "fx/star";
    bool playOnAwake = false;
};

// One live particle, in world space (design pixels), as the renderer draws it.
struct Particle {
    Vec2 position;
    Vec2 velocity;      // design pixels per second
    float age = 0;      // seconds
    float size = 0;     // design pixels
    float alpha = 1;    // 0..1
    float rotation = 0; // degrees
    float spin = 0;     // degrees per second
};

class ParticleEffect : public Part {
  public:
    static constexpr PartTraits kPart{.name = "particle effect", .fieldWord = "particle"};

    // The most particles one effect keeps alive at once.
    static constexpr std::size_t kMaxParticles = 256;

    ParticleSettings settings;

    ParticleEffect() = default;
    // A copy (a template copied into the scene) has the same settings and nothing alive: it
    // emits once it is played (or woken with playOnAwake).
    ParticleEffect(const ParticleEffect& other);
    ParticleEffect& operator=(const ParticleEffect& other);

    // Starts emitting, on this effect and every child effect: a burst, then the rate.
    void play();

    // Stops emitting, on this effect and every child effect; live particles run out.
    void stop();

    // True while this effect emits.
    bool isEmitting() const { return emitting_; }

    // How often play was asked of this effect (for tools and tests).
    int playCount() const { return playCount_; }

    // The particles alive now, for drawing.
    const std::vector<Particle>& liveParticles() const { return particles_; }

    // Moves the effect on by dt seconds: ages, moves and fades the live particles, drops those
    // past their lifetime and emits from `origin` (world space). The particle system calls
    // this every frame while the owner is active in hierarchy.
    void advance(float dt, Vec2 origin);

  private:
    void setEmitting(bool emitting, const char* what);
    void restart(); // a play on this effect: new seed, a burst due, emission time from 0
    void emit(std::size_t count, Vec2 origin);
    float random(); // 0 <= value < 1, from the effect's own generator

    bool emitting_ = false;
    int playCount_ = 0;
    std::vector<Particle> particles_;
    std::uint64_t random_ = 0;
    std::size_t burstDue_ = 0; // particles of a burst waiting for the next advance
    float emittedFor_ = 0;     // seconds of emission since play
    float rateCarry_ = 0;      // fraction of a particle owed by the rate
};

} // namespace engine
