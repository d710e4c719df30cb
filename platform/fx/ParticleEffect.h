// A particle effect part. Play and stop act on the effect and on the effects of its children;
// stop ends emission and lets particles already emitted run out.
#pragma once

#include "platform/core/Math.h"

#include <string>
#include <vector>

namespace engine {

class SceneObject;

// How an effect emits; authored in scene files.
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
};

class ParticleEffect {
  public:
    ParticleSettings settings;
    SceneObject* owner = nullptr;

    // Starts emitting, on this effect and every child effect.
    void play();

    // Stops emitting, on this effect and every child effect; live particles run out.
    void stop();

    // True while this effect emits.
    bool isEmitting() const { return emitting_; }

    // How often play was asked of this effect (for tools and tests).
    int playCount() const { return playCount_; }

    // The particles alive now, for drawing.
    const std::vector<Particle>& liveParticles() const { return particles_; }

  private:
    void setEmitting(bool emitting, const char* what);
    bool emitting_ = false;
    int playCount_ = 0;
    std::vector<Particle> particles_;
};

} // namespace engine
