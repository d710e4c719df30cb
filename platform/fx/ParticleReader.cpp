/*
 * Turns a "particles" JSON object into a ParticleEffect part on the scene object. Each key is
 * handled on its own: a bad or unknown one is reported under its own location and reading goes on
 * with the next.
 */
#include "platform/fx/ParticleReader.h"

#include "platform/core/SceneObject.h"
#include "platform/fx/ParticleEffect.h"

#include <map>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

using nlohmann::json;

// The most particles one burst may ask for.
constexpr long long kLargestBurst = 1000;

void readParticles(const json& p, SceneObject& o, const Where& where, PartLoad& load) {
    if (!p.is_object()) {
        load.problem(where, "expected an object");
        return;
    }
    // The part is added before any key is read, so an empty object still gives an effect with the
    // default settings. The number table points straight into these settings.
    ParticleSettings& s = o.addPart<ParticleEffect>().settings;
    const std::map<std::string, float*> numbers{
        {"rate", &s.rate},       {"duration", &s.duration},     {"lifetime", &s.lifetime},
        {"speed", &s.speed},     {"spread", &s.spread},         {"startSize", &s.startSize},
        {"endSize", &s.endSize}, {"startAlpha", &s.startAlpha}, {"endAlpha", &s.endAlpha},
        {"gravity", &s.gravity}};
    for (const auto& [key, value] : p.items()) {
        const Where at = where.at(key);
        if (auto it = numbers.find(key); it != numbers.end()) {
            load.readNumber(value, *it->second, at);
        } else if (key == "burst") {
            // The range is checked as long long before narrowing to int, since 4294967297 could
            // otherwise pass as 1. A rejected value leaves the default burst. Values above
            // kMaxParticles are accepted here and cut down when emitted.
            if (value.is_number_integer() && value.get<long long>() >= 0 &&
                value.get<long long>() <= kLargestBurst) {
                s.burst = value.get<int>();
            } else {
                load.problem(at, "expected a whole number from 0 to 1000");
            }
        } else if (key == "sprite") {
            if (value.is_string()) {
                s.sprite = value.get<std::string>();
                load.checkSprite(s.sprite, at);
            } else {
                load.problem(at, "expected a sprite name");
            }
        } else if (key == "playOnAwake") {
            load.readBool(value, s.playOnAwake, at);
        } else {
            load.problem(at, "unknown key");
        }
    }
}

} // namespace

PartReader particleReader() {
    return {"particles", &readParticles};
}

} // namespace engine
