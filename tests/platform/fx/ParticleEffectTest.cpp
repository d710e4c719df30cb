// Particle effects: bursts and rates from the emitter's world position, stop letting live
// particles run out, emission time, size and alpha over life, the per-effect cap, odd
// settings, effects of inactive objects, and the same particles in every run.
#include "platform/fx/ParticleEffect.h"

#include "tests/support/platform/CaseName.h"
#include "tests/support/platform/TestEngine.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using testing_support::sceneJson;
using testing_support::TestEngine;

constexpr float kFrame = 1.0f / 60;

// A scene with one effect "Stars" (settings as JSON members) under "Holder" at (100, 50).
std::string starScene(const std::string& settings) {
    // The settings go between the braces as they are, so they must be JSON members separated by
    // commas, without braces of their own. The two offsets add up to a world position of (110, 70)
    // for the effect.
    return sceneJson(R"({"name": "Holder", "position": [100, 50], "children": [
        {"name": "Stars", "position": [10, 20], "particles": {)" +
                     settings + "}}]}");
}

class ParticleEffectTest : public testing::Test {
  protected:
    // Each call loads the scene anew and does not start the effect, so a test calls play itself.
    engine::ParticleEffect& stars(const std::string& settings) {
        game.loadSceneText("Fx", starScene(settings));
        return *game.object("Holder/Stars")->part<engine::ParticleEffect>();
    }
    TestEngine game;
};

TEST_F(ParticleEffectTest, PlayEmitsItsBurstFromTheWorldPosition) {
    engine::ParticleEffect& fx = stars(R"("burst": 12, "speed": 100)");
    game.frames(1);
    EXPECT_TRUE(fx.liveParticles().empty()) << "nothing before play";
    fx.play();
    game.frames(1);
    ASSERT_EQ(fx.liveParticles().size(), 12u);
    for (const engine::Particle& p : fx.liveParticles()) {
        // Exact even though the speed is 100, because particles do not move in the frame that
        // emits them. The sum of both offsets also shows that the parent's position is included.
        EXPECT_EQ(p.position, (engine::Vec2{110, 70}));
        // Directions differ from particle to particle, so the length of the velocity is checked
        // instead of its parts.
        EXPECT_NEAR(std::hypot(p.velocity.x, p.velocity.y), 100, 1e-3);
    }
    EXPECT_EQ(game.traced("particle"), (std::vector<std::string>{"particle play Holder/Stars"}));
}

TEST_F(ParticleEffectTest, StopEndsEmissionAndLetsLiveParticlesRunOut) {
    // A duration of 0 means emission without an end, which is why the effect still emits after a
    // full second.
    engine::ParticleEffect& fx = stars(R"("burst": 0, "rate": 120, "duration": 0,
                                          "lifetime": 0.5)");
    fx.play();
    game.frames(60); // a second of steady emission
    EXPECT_TRUE(fx.isEmitting());
    const std::size_t live = fx.liveParticles().size();
    // In a steady state as many particles die as are born: 120 a second living 0.5 s each leaves
    // about 60. The margin of 2 allows for births and deaths at the frame edges.
    EXPECT_NEAR(static_cast<double>(live), 60, 2) << "rate x lifetime";

    fx.stop();
    EXPECT_FALSE(fx.isEmitting());
    std::size_t last = live;
    int framesToEmpty = 0;
    // The limit of 600 frames makes the test fail instead of hanging if particles never run out.
    while (!fx.liveParticles().empty() && framesToEmpty < 600) {
        game.frames(1);
        ++framesToEmpty;
        EXPECT_LE(fx.liveParticles().size(), last) << "no new particles after stop";
        last = fx.liveParticles().size();
    }
    EXPECT_TRUE(fx.liveParticles().empty());
    // 0.5 s is 30 frames, plus one for the frame edge. The lower bound that follows proves that
    // stop did not simply throw the live particles away.
    EXPECT_LE(framesToEmpty, 31) << "the youngest particle lives 0.5 s";
    EXPECT_GT(framesToEmpty, 25);
}

TEST_F(ParticleEffectTest, EmissionEndsAfterItsDuration) {
    // The lifetime of 10 s outlasts the test, so no particle dies and the live count equals the
    // number emitted: 5 from the burst and 60 x 0.25 = 15 from the rate.
    engine::ParticleEffect& fx = stars(R"("burst": 5, "rate": 60, "duration": 0.25,
                                          "lifetime": 10)");
    fx.play();
    game.frames(30);
    EXPECT_FALSE(fx.isEmitting());
    EXPECT_NEAR(static_cast<double>(fx.liveParticles().size()), 5 + 15, 1)
        << "the burst and 0.25 s of the rate";
}

TEST_F(ParticleEffectTest, SizeAndAlphaGoFromStartToEndOverLife) {
    engine::ParticleEffect& fx = stars(R"("burst": 1, "lifetime": 1, "startSize": 40,
        "endSize": 0, "startAlpha": 1, "endAlpha": 0.5, "speed": 0)");
    fx.play();
    game.frames(1);
    // A particle has age 0 in the frame that emits it, so it shows exactly its start size.
    EXPECT_EQ(fx.liveParticles().at(0).size, 40);
    // 30 frames are half of the 1 s life, so size is halfway from 40 to 0 and alpha halfway from 1
    // to 0.5.
    game.frames(30);
    EXPECT_NEAR(fx.liveParticles().at(0).size, 20, 0.01);
    EXPECT_NEAR(fx.liveParticles().at(0).alpha, 0.75, 0.001);
    // One frame more than the remaining half second, so rounding in the summed age cannot keep the
    // particle alive.
    game.frames(31);
    EXPECT_TRUE(fx.liveParticles().empty());
}

TEST_F(ParticleEffectTest, NoSpreadFliesStraightUpAndGravityPullsDown) {
    engine::ParticleEffect& fx =
        stars(R"("burst": 3, "spread": 0, "speed": 120, "gravity": 600, "lifetime": 5)");
    fx.play();
    game.frames(1);
    for (const engine::Particle& p : fx.liveParticles()) {
        EXPECT_EQ(p.velocity.x, 0);
        // Up is negative y. Gravity has not acted yet in the frame of emission, so the launch
        // speed is unchanged.
        EXPECT_FLOAT_EQ(p.velocity.y, -120);
    }
    game.frames(60);
    // 60 frames are one second, in which gravity adds its full 600 to the -120, giving a downward
    // speed of 480.
    EXPECT_NEAR(fx.liveParticles().at(0).velocity.y, -120 + 600, 0.1);
}

TEST_F(ParticleEffectTest, NeverKeepsMoreThanTheCap) {
    // The rate alone asks for more than 160,000 particles in ten frames, and the long lifetime
    // lets none leave. The count must therefore settle at the cap itself, not just below it.
    engine::ParticleEffect& fx = stars(R"("burst": 1000, "rate": 1000000, "duration": 0,
                                          "lifetime": 100)");
    fx.play();
    game.frames(10);
    EXPECT_EQ(fx.liveParticles().size(), engine::ParticleEffect::kMaxParticles);
}

TEST_F(ParticleEffectTest, PlayOnAParentPlaysItsChildEffects) {
    game.loadSceneText("Fx", sceneJson(R"({"name": "Burst", "particles": {"burst": 2},
        "children": [{"name": "Sparks", "position": [0, -40], "particles": {"burst": 3}}]})"));
    // Only the parent is told to play. The child's own burst of 3, emitted from its own position,
    // shows that the call reaches it.
    game.object("Burst")->part<engine::ParticleEffect>()->play();
    game.frames(1);
    EXPECT_EQ(game.object("Burst")->part<engine::ParticleEffect>()->liveParticles().size(), 2u);
    const auto& sparks =
        game.object("Burst/Sparks")->part<engine::ParticleEffect>()->liveParticles();
    ASSERT_EQ(sparks.size(), 3u);
    EXPECT_EQ(sparks[0].position, (engine::Vec2{0, -40}));
}

TEST_F(ParticleEffectTest, EffectsOfInactiveObjectsWait) {
    engine::ParticleEffect& fx = stars(R"("burst": 4, "lifetime": 1)");
    fx.play();
    game.frames(1);
    game.object("Holder")->setActive(false);
    // Two seconds are twice the lifetime, so the particles would be gone if time still ran for
    // them. The age of 0 shows that they stand still instead of merely being kept.
    game.frames(120);
    ASSERT_EQ(fx.liveParticles().size(), 4u);
    EXPECT_EQ(fx.liveParticles()[0].age, 0);
}

TEST_F(ParticleEffectTest, PlayOnAwakeStartsWhenTheObjectIsShown) {
    game.loadSceneText("Fx", sceneJson(R"({"name": "Glow", "active": false,
        "particles": {"burst": 6, "playOnAwake": true}})"));
    // playOnAwake waits for the object to become active, so loading the scene inactive must not
    // use up the start.
    game.frames(2);
    EXPECT_TRUE(game.object("Glow")->part<engine::ParticleEffect>()->liveParticles().empty());
    game.object("Glow")->setActive(true);
    game.frames(1);
    EXPECT_EQ(game.object("Glow")->part<engine::ParticleEffect>()->liveParticles().size(), 6u);
}

TEST_F(ParticleEffectTest, ACopyOfATemplateStartsWithNothingAliveAndPlaysOnAwake) {
    game.loadSceneText("Fx", sceneJson(R"({"name": "Light", "position": [300, 300],
        "particles": {"burst": 5, "rate": 10, "duration": 0, "playOnAwake": true}})"));
    game.frames(10);
    engine::SceneObject& light = *game.object("Light");
    // More than the burst of 5 shows that the rate has added particles too, so the template is
    // well under way when it is copied.
    ASSERT_GT(light.part<engine::ParticleEffect>()->liveParticles().size(), 5u);
    // Placed away from the template at (300, 300), so the particle position checked at the end
    // tells whether the copy emits from its own place.
    engine::SceneObject& copy = game.engine().instantiate(light, {0, 0});
    EXPECT_EQ(copy.part<engine::ParticleEffect>()->owner, &copy);
    // No frame has run since the copy was made: waking, and with it the start of the effect,
    // happens within instantiate.
    EXPECT_TRUE(copy.part<engine::ParticleEffect>()->isEmitting()) << "woken with playOnAwake";
    EXPECT_EQ(copy.part<engine::ParticleEffect>()->playCount(), 1);
    game.frames(1);
    // Just the burst: at 10 a second the rate yields no whole particle in the first frame, and
    // none of the template's live particles came along.
    ASSERT_EQ(copy.part<engine::ParticleEffect>()->liveParticles().size(), 5u);
    EXPECT_EQ(copy.part<engine::ParticleEffect>()->liveParticles()[0].position,
              (engine::Vec2{0, 0}));
}

// liveAfterPlay is the count one frame after play, before moving and ageing have had any effect on
// particles with a normal lifetime.
struct OddSettings {
    const char* label;
    const char* settings;
    std::size_t liveAfterPlay;
};

// Takes the scene helper and the engine from ParticleEffectTest and adds only the parameter.
class ParticleOddSettingsTest : public ParticleEffectTest,
                                public testing::WithParamInterface<OddSettings> {};

TEST_P(ParticleOddSettingsTest, RunWithoutHarm) {
    engine::ParticleEffect& fx = stars(GetParam().settings);
    fx.play();
    game.frames(1);
    EXPECT_EQ(fx.liveParticles().size(), GetParam().liveAfterPlay) << GetParam().label;
    // Lets motion, size and alpha develop for two seconds, since values that look fine at the
    // start can leave their range later in a particle's life.
    game.frames(120);
    for (const engine::Particle& p : fx.liveParticles()) {
        EXPECT_TRUE(std::isfinite(p.position.x) && std::isfinite(p.position.y));
        EXPECT_GE(p.size, 0);
        EXPECT_GE(p.alpha, 0);
        EXPECT_LE(p.alpha, 1);
    }
}

// A lifetime of 0 or less leaves nothing alive after the first frame. A negative rate takes
// nothing away from the burst, and a negative duration does not suppress it. The labels also
// become the names of the cases, so each must be different.
INSTANTIATE_TEST_SUITE_P(
    Odd, ParticleOddSettingsTest,
    testing::Values(
        OddSettings{"no lifetime", R"("burst": 5, "lifetime": 0)", 0},
        OddSettings{"negative lifetime", R"("burst": 5, "lifetime": -3)", 0},
        OddSettings{"negative rate", R"("burst": 2, "rate": -50)", 2},
        OddSettings{"negative duration", R"("burst": 2, "duration": -1)", 2},
        OddSettings{"spread beyond a circle", R"("burst": 3, "spread": 100000)", 3},
        OddSettings{"sizes shrinking below 0", R"("burst": 1, "startSize": 5, "endSize": -50)", 1},
        OddSettings{"alphas beyond 0..1", R"("burst": 1, "startAlpha": 4, "endAlpha": -2)", 1},
        OddSettings{"no burst", R"("burst": 0)", 0}),
    testing_support::caseNamedBy(&OddSettings::label));

// Runs a burst scene for a while and returns every particle, in order.
std::vector<engine::Particle> runBurst(const std::string& name) {
    // A new engine for each call, so nothing is carried over from one run to the next.
    TestEngine game;
    game.loadSceneText("Fx", sceneJson(R"({"name": ")" + name +
                                       R"(", "particles": {"burst": 20, "rate": 30,
                                          "duration": 0, "lifetime": 2, "gravity": 50}})"));
    game.object(name)->part<engine::ParticleEffect>()->play();
    // 0.75 s is shorter than the lifetime of 2 s, so the result holds the burst and everything the
    // rate has added since. Both ways of emitting are compared.
    game.frames(45);
    return game.object(name)->part<engine::ParticleEffect>()->liveParticles();
}

// Compares without any tolerance, since a repeated run must give identical floats. Order matters
// too: particle i is only compared with particle i.
bool same(const std::vector<engine::Particle>& a, const std::vector<engine::Particle>& b) {
    // Must come first, because the loop uses the indexes of a for b as well.
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!(a[i].position == b[i].position) || !(a[i].velocity == b[i].velocity) ||
            a[i].rotation != b[i].rotation || a[i].size != b[i].size) {
            return false;
        }
    }
    return true;
}

TEST(ParticleDeterminismTest, TheSameEffectMakesTheSameParticlesInEveryRun) {
    const auto first = runBurst("Stars");
    // Reseeding and drawing numbers between the runs shifts the global generator, so an effect
    // that used std::rand would give a different second run.
    std::srand(12345); // a program-wide generator must not matter
    for (int i = 0; i < 10; ++i) {
        (void)std::rand();
    }
    const auto second = runBurst("Stars");
    // Two empty lists would count as the same, so the comparison means something only with
    // particles present.
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(same(first, second));
    // The settings are identical and only the object's name differs, so the sequence of an effect
    // has to depend on which object it belongs to.
    EXPECT_FALSE(same(first, runBurst("OtherStars"))) << "each effect draws its own sequence";
}

TEST(ParticleDeterminismTest, EachPlayDrawsANewPattern) {
    TestEngine game;
    game.loadSceneText("Fx", sceneJson(R"({"name": "S", "particles": {"burst": 8}})"));
    engine::ParticleEffect& fx = *game.object("S")->part<engine::ParticleEffect>();
    fx.play();
    game.frames(1);
    // A copy, not a reference: the effect's own list changes as the following frames run.
    const auto firstPlay = fx.liveParticles();
    game.frames(120);
    fx.play();
    game.frames(1);
    // Fresh particles all sit at the emitter, so position cannot tell the two bursts apart. The
    // difference has to come from the other values that same compares, such as the velocity.
    EXPECT_FALSE(same(firstPlay, fx.liveParticles()));
}

} // namespace
