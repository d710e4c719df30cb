/*
 * Runs the particle simulation in two stages: play and stop only set flags and counters, and the
 * next advance turns these into particles. A play bumps the play count, then restart derives the
 * seed from it and marks a burst as due. Each advance moves and drops the old particles, emits new
 * ones, and finally sets size and alpha from age for both. Settings are read afresh on every
 * advance, so changing them also affects particles already alive.
 */
#include "platform/fx/ParticleEffect.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// NaN and infinity become 0 too, so a bad setting or time step cannot spread into positions and
// ages.
float nonNegative(float v) {
    return std::isfinite(v) && v > 0 ? v : 0.0f;
}

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// FNV-1a over the object's path: the same effect gets the same seed in every run.
std::uint64_t hashText(const std::string& text) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h = (h ^ c) * 1099511628211ull;
    }
    return h;
}

constexpr float kPi = 3.14159265358979f;

} // namespace

ParticleEffect::ParticleEffect(const ParticleEffect& other) : Part(other) {
    *this = other;
}

ParticleEffect& ParticleEffect::operator=(const ParticleEffect& other) {
    // The guard matters because the lines below would otherwise clear this effect's own particles
    // on self-assignment.
    if (this != &other) {
        settings = other.settings;
        owner = other.owner;
        emitting_ = false;
        playCount_ = 0;
        particles_.clear();
        burstDue_ = 0;
        emittedFor_ = 0;
        rateCarry_ = 0;
    }
    return *this;
}

void ParticleEffect::setEmitting(bool emitting, const char* what) {
    // Without an owner there is no path to trace and there are no children to visit, so only this
    // effect changes.
    if (!owner) {
        emitting_ = emitting;
        if (emitting) {
            ++playCount_;
            restart();
        }
        return;
    }
    if (Engine* e = owner->engine(); e && e->tracing()) {
        e->addTrace(std::string("particle ") + what + " " + owner->path());
    }
    owner->visit([&](SceneObject& o) {
        if (ParticleEffect* effect = o.part<ParticleEffect>()) {
            effect->emitting_ = emitting;
            if (emitting) {
                // The count must go up before restart, which mixes it into the seed; otherwise a
                // replay would start from the previous seed.
                ++effect->playCount_;
                effect->restart();
            }
        }
    });
}

void ParticleEffect::play() {
    setEmitting(true, "play");
}

void ParticleEffect::stop() {
    setEmitting(false, "stop");
}

// Live particles are left alone, so a replay adds to them. Effects without an owner hash an empty
// path and differ only by play count.
void ParticleEffect::restart() {
    const std::string path = owner ? owner->path() : std::string();
    // splitmix64 of path and play count: each play of each effect draws its own sequence.
    random_ = hashText(path) + 0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(playCount_);
    burstDue_ = static_cast<std::size_t>(std::max(settings.burst, 0));
    emittedFor_ = 0;
    rateCarry_ = 0;
}

float ParticleEffect::random() {
    std::uint64_t z = (random_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Keeps the top 24 bits, which a float holds exactly, so the largest result is just below 1
    // and never rounds up to it.
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

void ParticleEffect::emit(std::size_t count, Vec2 origin) {
    if (nonNegative(settings.lifetime) <= 0) {
        return; // a particle without a lifetime would never be seen
    }
    // The inner min keeps the unsigned subtraction from wrapping. With 250 alive and a burst of
    // 12, room is 6 and the other 6 are dropped.
    const std::size_t room = kMaxParticles - std::min(kMaxParticles, particles_.size());
    count = std::min(count, room);
    const float spread = std::min(nonNegative(settings.spread), 360.0f);
    const float speed = nonNegative(settings.speed);
    for (std::size_t i = 0; i < count; ++i) {
        // Angle from up (y points down), clockwise, within half the spread either side.
        const float degrees = (random() - 0.5f) * spread;
        const float radians = degrees * kPi / 180;
        Particle p;
        p.position = origin;
        p.velocity = {std::sin(radians) * speed, -std::cos(radians) * speed};
        p.size = settings.startSize;
        p.alpha = settings.startAlpha;
        p.rotation = random() * 360;
        p.spin = (random() - 0.5f) * 360;
        particles_.push_back(p);
    }
}

void ParticleEffect::advance(float dt, Vec2 origin) {
    const float step = nonNegative(dt);
    const float lifetime = nonNegative(settings.lifetime);

    // Live particles first, so those emitted now start at the emitter.
    for (Particle& p : particles_) {
        p.age += step;
        p.velocity.y += settings.gravity * step;
        p.position = p.position + p.velocity * step;
        p.rotation = std::fmod(p.rotation + p.spin * step, 360.0f);
    }
    // A lifetime of 0 removes everything here, since every age is at least 0.
    std::erase_if(particles_, [&](const Particle& p) { return p.age >= lifetime; });

    if (emitting_) {
        std::size_t count = burstDue_;
        // Cleared once taken, so the burst comes out on a single advance. A stop before that
        // advance leaves it unused, and the next play sets it anew.
        burstDue_ = 0;
        const float duration = nonNegative(settings.duration);
        const float rate = nonNegative(settings.rate);
        // Only the part of this frame that lies within the emission time counts.
        float emitting = step;
        if (duration > 0) {
            emitting = std::max(0.0f, std::min(step, duration - emittedFor_));
        }
        // Carries the fraction so that low rates still emit: 25 per second over 0.1 s owes 2.5,
        // emits 2 and keeps 0.5 for the next frame.
        rateCarry_ += rate * emitting;
        const float whole = std::floor(rateCarry_);
        rateCarry_ -= whole;
        count += static_cast<std::size_t>(std::min(whole, static_cast<float>(kMaxParticles)));
        emittedFor_ += step;
        emit(count, origin);
        if (duration > 0 && emittedFor_ >= duration) {
            emitting_ = false;
        }
    }

    for (Particle& p : particles_) {
        // Particles emitted in this call have age 0, so t is 0 and they show the start values, now
        // clamped.
        const float t = lifetime > 0 ? std::min(p.age / lifetime, 1.0f) : 1.0f;
        p.size = std::max(0.0f, lerp(settings.startSize, settings.endSize, t));
        p.alpha = std::clamp(lerp(settings.startAlpha, settings.endAlpha, t), 0.0f, 1.0f);
    }
}

} // namespace engine
