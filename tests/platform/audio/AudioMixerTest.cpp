// The mixer's output samples: gain from volume and mute, a muted voice moving on, restart on a
// new play, looping, volume changes from the next block, pitch and the length it gives, and
// voices dropped when their source is no longer listed.
#include "platform/audio/AudioMixer.h"

#include "tests/support/platform/CaseName.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::AudioClip;
using engine::AudioMixer;
using engine::VoiceSettings;

// A mono clip whose sample i is i / frames: the output tells where the voice is.
std::shared_ptr<const AudioClip> ramp(std::size_t frames) {
    // With 1000 frames, sample 500 is 0.5, so an output of 0.5 at full volume and normal pitch
    // means that the voice stands at frame 500.
    auto clip = std::make_shared<AudioClip>();
    for (std::size_t i = 0; i < frames; ++i) {
        clip->samples.push_back(static_cast<float>(i) / static_cast<float>(frames));
    }
    return clip;
}

// A mono clip holding one value.
std::shared_ptr<const AudioClip> constant(std::size_t frames, float value = 1) {
    auto clip = std::make_shared<AudioClip>();
    clip->samples.assign(frames, value);
    return clip;
}

// Each voice made here has source 7, the id the tests pass to position(). A test that plays two
// voices at once must give one of them another id. Raising generation marks a new play of the same
// source.
VoiceSettings voice(std::shared_ptr<const AudioClip> clip, std::uint64_t generation = 1) {
    VoiceSettings v;
    v.source = 7;
    v.generation = generation;
    v.clip = std::move(clip);
    return v;
}

std::vector<float> render(AudioMixer& mixer, std::size_t frames) {
    // The output is interleaved stereo: frame f has its left sample at out[2 * f] and its right
    // one at out[2 * f + 1].
    std::vector<float> out(frames * 2, -5.0f); // the mixer must overwrite, not add to, this
    mixer.render(out.data(), frames);
    return out;
}

// expected is 0.8 times the volume after limiting it to 0 to 1, or 0 when muted.
struct GainCase {
    const char* label;
    float volume;
    bool mute;
    float expected; // output of a clip of 0.8s
};

class MixerGainTest : public testing::TestWithParam<GainCase> {};

TEST_P(MixerGainTest, OutputIsTheClipTimesTheVolumeOnBothChannels) {
    const GainCase& c = GetParam();
    AudioMixer mixer;
    // The clip is longer than the 256 frames rendered, so its end cannot be mistaken for silence
    // caused by the gain.
    VoiceSettings v = voice(constant(1000, 0.8f));
    v.volume = c.volume;
    v.mute = c.mute;
    mixer.setVoices({v});
    for (float sample : render(mixer, 256)) {
        ASSERT_FLOAT_EQ(sample, c.expected) << c.label;
    }
    // Positions count clip frames, not samples: 256 stereo frames move the voice by 256, also when
    // muted or at volume 0.
    EXPECT_DOUBLE_EQ(*mixer.position(7), 256) << "the voice moves on whatever it sounds like";
}

// The NAN row is needed because every ordered comparison with it is false, so a limit built from
// comparisons can let it through into the output.
INSTANTIATE_TEST_SUITE_P(Gains, MixerGainTest,
                         testing::Values(GainCase{"full", 1, false, 0.8f},
                                         GainCase{"half", 0.5f, false, 0.4f},
                                         GainCase{"volume 0 is silence", 0, false, 0},
                                         GainCase{"muted is silence", 1, true, 0},
                                         GainCase{"above 1 counts as 1", 4, false, 0.8f},
                                         GainCase{"below 0 counts as 0", -1, false, 0},
                                         GainCase{"not a number is silence", NAN, false, 0}),
                         testing_support::caseNamedBy(&GainCase::label));

TEST(MixerTest, NothingPlayingIsSilence) {
    AudioMixer mixer;
    // The buffer was filled with -5, so zeros here prove that the mixer writes the whole block
    // even without a voice.
    for (float sample : render(mixer, 64)) {
        ASSERT_EQ(sample, 0);
    }
}

TEST(MixerTest, AMutedVoiceMovesOnAndUnmutedResumesWhereItGot) {
    AudioMixer mixer;
    VoiceSettings v = voice(ramp(10000));
    v.mute = true;
    mixer.setVoices({v});
    // 3000 muted frames of a 10000-frame ramp lead to sample 3000, which is 0.3.
    render(mixer, 3000);
    v.mute = false;
    mixer.setVoices({v});
    const auto out = render(mixer, 1);
    EXPECT_FLOAT_EQ(out[0], 0.3f) << "mid-clip, not from the start";
}

TEST(MixerTest, ANewGenerationStartsTheClipOver) {
    AudioMixer mixer;
    mixer.setVoices({voice(ramp(1000), 1)});
    render(mixer, 500);
    // ramp() builds a new clip object on each call, so it is the unchanged source and generation
    // that keep the voice at frame 500, not the identity of the clip.
    mixer.setVoices({voice(ramp(1000), 1)});
    EXPECT_FLOAT_EQ(render(mixer, 1)[0], 0.5f) << "same generation carries on";
    mixer.setVoices({voice(ramp(1000), 2)});
    EXPECT_FLOAT_EQ(render(mixer, 1)[0], 0) << "a new play starts at the beginning";
}

TEST(MixerTest, ALoopWrapsToTheStart) {
    AudioMixer mixer;
    VoiceSettings v = voice(ramp(100));
    v.loop = true;
    mixer.setVoices({v});
    // 250 frames pass through the 100-frame clip two and a half times: output frame 100 is sample
    // 0 again, and frame 249 is sample 49, or 0.49.
    const auto out = render(mixer, 250);
    EXPECT_FLOAT_EQ(out[2 * 99], 0.99f);
    EXPECT_FLOAT_EQ(out[2 * 100], 0);
    EXPECT_FLOAT_EQ(out[2 * 249], 0.49f);
    // A looping voice never counts as finished, however often it wraps.
    EXPECT_TRUE(mixer.takeFinished().empty());
}

TEST(MixerTest, AMutedLoopWrapsToo) {
    AudioMixer mixer;
    VoiceSettings v = voice(ramp(100));
    v.loop = true;
    v.mute = true;
    mixer.setVoices({v});
    render(mixer, 250);
    // The position is kept within the clip: 250 frames less two rounds of 100 leave 50.
    EXPECT_DOUBLE_EQ(*mixer.position(7), 50);
}

TEST(MixerTest, VolumeChangesFromTheNextBlock) {
    AudioMixer mixer;
    VoiceSettings v = voice(constant(10000, 0.5f));
    mixer.setVoices({v});
    const auto first = render(mixer, 480);
    v.volume = 0.25f;
    mixer.setVoices({v});
    const auto second = render(mixer, 480);
    EXPECT_FLOAT_EQ(first.back(), 0.5f) << "a block is mixed at one volume";
    // 0.5 times 0.25 is 0.125 from the very first sample of the block, so the mixer does not glide
    // from the old volume to the new one.
    EXPECT_FLOAT_EQ(second.front(), 0.125f);
    EXPECT_FLOAT_EQ(second.back(), 0.125f);
}

TEST(MixerTest, ANonLoopingVoiceEndsInSilenceAndIsReportedOnce) {
    AudioMixer mixer;
    mixer.setVoices({voice(constant(100), 3)});
    // The block runs 50 frames past the clip's end, so the end falls inside it: frame 99 is the
    // last one heard and frame 100 is already silent.
    const auto out = render(mixer, 150);
    EXPECT_EQ(out[2 * 99], 1);
    EXPECT_EQ(out[2 * 100], 0);
    // takeFinished hands over the list and empties it. Source and generation together name the
    // play that ended, which tells it from a later play of the same source.
    const auto finished = mixer.takeFinished();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].source, 7u);
    EXPECT_EQ(finished[0].generation, 3u);
    EXPECT_TRUE(mixer.takeFinished().empty());
}

TEST(MixerTest, VoicesNoLongerListedAreDropped) {
    AudioMixer mixer;
    VoiceSettings a = voice(constant(1000, 0.25f));
    // Both voices share one clip but differ in source, so they are mixed as two: 0.25 + 0.25 gives
    // 0.5.
    VoiceSettings b = a;
    b.source = 8;
    mixer.setVoices({a, b});
    EXPECT_FLOAT_EQ(render(mixer, 1)[0], 0.5f);
    mixer.setVoices({b});
    // The count drops as soon as setVoices returns, before another block is rendered.
    EXPECT_EQ(mixer.voiceCount(), 1u);
    EXPECT_FLOAT_EQ(render(mixer, 1)[0], 0.25f);
    mixer.setVoices({});
    EXPECT_EQ(render(mixer, 1)[0], 0);
}

TEST(MixerTest, APausedVoiceWaitsWhereItIs) {
    AudioMixer mixer;
    VoiceSettings v = voice(ramp(1000));
    mixer.setVoices({v});
    render(mixer, 200);
    v.paused = true;
    mixer.setVoices({v});
    // Unlike a muted voice, a paused one does not move: the 300 frames rendered here are not
    // counted, and it resumes at frame 200 of 1000, or 0.2.
    EXPECT_EQ(render(mixer, 300)[0], 0);
    v.paused = false;
    mixer.setVoices({v});
    EXPECT_FLOAT_EQ(render(mixer, 1)[0], 0.2f);
}

TEST(MixerTest, StereoClipsKeepTheirSidesAndMonoGoesToBoth) {
    auto stereo = std::make_shared<AudioClip>();
    stereo->channels = 2;
    // Samples are interleaved left, right, so these four values are two frames.
    stereo->samples = {0.5f, -0.25f, 0.5f, -0.25f};
    AudioMixer mixer;
    VoiceSettings left = voice(stereo);
    VoiceSettings mono = voice(constant(4, 0.125f));
    mono.source = 9;
    mixer.setVoices({left, mono});
    const auto out = render(mixer, 2);
    // The mono value is added to each side: 0.5 + 0.125 on the left, -0.25 + 0.125 on the right.
    EXPECT_FLOAT_EQ(out[0], 0.625f);
    EXPECT_FLOAT_EQ(out[1], -0.125f);
}

TEST(MixerTest, TheSumIsClampedToFullScale) {
    AudioMixer mixer;
    std::vector<VoiceSettings> loud;
    for (std::uint64_t id = 1; id <= 4; ++id) {
        // Two voices at 0.9 and two at 0.8 add up to 3.4, which must come out as exactly 1.
        VoiceSettings v = voice(constant(100, id % 2 ? 0.9f : 0.8f));
        v.source = id;
        loud.push_back(v);
    }
    mixer.setVoices(loud);
    EXPECT_EQ(render(mixer, 1)[0], 1);
}

TEST(MixerTest, PitchInterpolatesBetweenSamples) {
    AudioMixer mixer;
    VoiceSettings v = voice(ramp(1000));
    v.pitch = 0.25f;
    mixer.setVoices({v});
    const auto out = render(mixer, 3);
    // At pitch 0.25 output frame 1 reads at position 0.25, a quarter of the way from sample 0 (0)
    // to sample 1 (0.001). Frame 2 reads at 0.5, halfway.
    EXPECT_FLOAT_EQ(out[2], 0.00025f);
    EXPECT_FLOAT_EQ(out[4], 0.0005f);
}

struct PitchCase {
    float pitch;
    std::size_t expectedFrames; // a clip of 4800 frames lasts 4800 / pitch
};

class MixerPitchTest : public testing::TestWithParam<PitchCase> {};

TEST_P(MixerPitchTest, AClipOfNFramesLastsNOverPitch) {
    AudioMixer mixer;
    VoiceSettings v = voice(constant(4800));
    v.pitch = GetParam().pitch;
    mixer.setVoices({v});
    std::size_t heard = 0;
    // The cap keeps a voice that never ends from hanging the test. The longest case, 48000 frames,
    // needs 94 blocks of 512, well under 200.
    std::size_t blocks = 0;
    // Rendered in blocks, as a device asks for them, until the voice says it ended.
    while (mixer.takeFinished().empty() && blocks < 200) {
        const auto out = render(mixer, 512);
        for (std::size_t f = 0; f < 512; ++f) {
            // The clip is all ones, so a frame above 0 belongs to the voice, and the silence
            // filling the rest of the last block is not counted.
            heard += out[2 * f] > 0 ? 1 : 0;
        }
        ++blocks;
    }
    EXPECT_EQ(heard, GetParam().expectedFrames);
}

// The two pitches out of range expect the lengths of the limits they are held to: 10 plays like 3
// (4800 / 3 = 1600) and 0.01 like 0.1 (4800 / 0.1 = 48000).
INSTANTIATE_TEST_SUITE_P(Pitches, MixerPitchTest,
                         testing::Values(PitchCase{1, 4800}, PitchCase{2, 2400}, PitchCase{3, 1600},
                                         PitchCase{0.5f, 9600}, PitchCase{0.1f, 48000},
                                         PitchCase{1.5f, 3200}, PitchCase{0.75f, 6400},
                                         PitchCase{10, 1600},    // at most 3
                                         PitchCase{0.01f, 48000} // at least 0.1
                                         ),
                         [](const auto& info) {
                             return "pitch_" + testing_support::caseNumber(info.param.pitch);
                         });

TEST(MixerTest, ASilentClipEndsAtOnce) {
    AudioMixer mixer;
    // A default AudioClip has no samples. The voice must still be reported as finished after one
    // block, or its source would appear to play for ever.
    mixer.setVoices({voice(std::make_shared<AudioClip>())});
    render(mixer, 10);
    EXPECT_EQ(mixer.takeFinished().size(), 1u);
}

} // namespace
