#include "platform/fx/ParticleEffect.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace engine {

void ParticleEffect::setEmitting(bool emitting, const char* what) {
    if (!owner) {
        emitting_ = emitting;
        return;
    }
    if (Engine* e = owner->engine()) {
        e->trace().push_back(std::string("particle ") + what + " " + owner->path());
    }
    owner->visit([&](SceneObject& o) {
        if (o.particles) {
            o.particles->emitting_ = emitting;
            if (emitting) {
                ++o.particles->playCount_;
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

} // namespace engine
