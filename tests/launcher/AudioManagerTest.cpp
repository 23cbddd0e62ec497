// The sound manager: the distance fade, the source cap, stopping, late clips, the effects switch,
// the finish callback on the real clock, failed loads and the music.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetSystem.h"
#include "engine/assets/MemoryPackage.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "launcher/AudioManager.h"
#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"
#include "support/SilentWav.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugConfig.h"

namespace wendle::test {
namespace {

/// A PCM WAV of `seconds` at 1,000 bytes a second.
std::string Wav(double seconds) { return SilentWav(static_cast<uint32_t>(seconds * 1000)); }

// Fixture for the sound manager. The package with the clips is registered first; the manager is
// made by each test itself through Make, because some pass their own settings or change the load
// delay beforehand.
class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto pkg = std::make_unique<eng::MemoryPackage>("BasePackage");
        package = pkg.get();
        package->SetLoadFrames(0);
        // The lengths are chosen for the timing checks: 0.1 s (100 bytes of samples) ends within a
        // few frames, 0.5 s can be caught before and after its end, and 100 s outlasts every test.
        Add("short.wav", 0.1);
        Add("click.wav", 0.5);
        Add("long.wav", 100);
        package->Add("sounds", "Assets/ArtResources/Sounds/bad.wav", "not a sound");
        // Ownership moves to the asset system. The raw pointer kept in `package` still refers to
        // the same object, so tests can add clips and change the load delay afterwards.
        eng::AssetSystem::Get().AddPackage(std::move(pkg));
    }
    void Add(const std::string& name, double seconds) {
        package->Add("sounds", std::string(AudioManager::_audioBasePath) + name, Wav(seconds));
    }
    AudioManager* Make(AudioManagerSettings s = {}) {
        am = eng::SceneObject::Create("AudioManager")->AddComponent<AudioManager>(s);
        return am;
    }
    /// Plays `name` once so that its clip is cached, and stops it.
    void Cache(const std::string& name) {
        // A loop is used because it does not end by itself, so the sound is still there while the
        // clip loads. The name must belong to a clip that loads: a failed load drops the sound,
        // and FindSound would then give null.
        const uint32_t id = am->PlayLoopSound(AudioGroupType::Effect, name, 1);
        ASSERT_TRUE(h.RunUntil([&] { return am->FindSound(id)->clip != nullptr; }, 10));
        am->StopSound(id);
    }
    // Needs the id of a sound the manager still holds. To look at a source after its sound was
    // stopped, take its address beforehand, as the stop test does.
    const eng::AudioSource& SourceOf(uint32_t id) {
        const AudioHandle* s = am->FindSound(id);
        EXPECT_NE(s, nullptr) << id;
        return *s->Source;
    }

    eng::test::EngineHarness h;
    eng::MemoryPackage* package = nullptr;
    AudioManager* am = nullptr;
};

// With the default settings the volume is full up to 20, falls evenly and reaches 0 at 30: 25
// gives (30 - 25) / 10 = 0.5 and 22.5 gives 0.75. Exactly 30 still plays, silently, while a
// one-shot at 31 is refused with id 0. The point (3, 4, 100) counts as distance 5.
TEST_F(AudioManagerTest, SoundsFadeWithTheirDistanceInThePlane) {
    Make();
    Cache("click.wav");
    struct Case {
        float x, y, z;  // the listener sits at the origin; depth never counts
        bool plays;
        float volume;
    };
    for (const Case& c : {Case{25, 0, 0, true, 0.5f}, Case{0, 30, 7, true, 0.0f}, Case{31, 0, 0, false, 0},
                          Case{3, 4, 100, true, 1.0f}}) {
        const uint32_t id = am->PlaySound(AudioGroupType::Effect, "click.wav", c.x, c.y, c.z, 1);
        EXPECT_EQ(id != 0, c.plays) << c.x << "," << c.y;
        if (id) {
            EXPECT_FLOAT_EQ(SourceOf(id).volume, c.volume) << c.x << "," << c.y;
            EXPECT_TRUE(SourceOf(id).isPlaying());
            // The source is placed at depth 0 whatever z was passed, here 7 or 100, so that depth
            // has no influence on the sound.
            EXPECT_FLOAT_EQ(SourceOf(id).transform().position().z, 0);
        }
    }
    EXPECT_FLOAT_EQ(am->GetVolume(22.5f), 0.75f);

    // A loop far away plays silently, then follows its node in.
    eng::SceneObject* node = eng::SceneObject::Create("ship");
    node->transform().SetPosition({40, 0, 5});
    // At distance 40 a one-shot would be refused, but a loop gets an id, since its node may come
    // nearer. At 15 it is inside the full-volume range and plays at its own 0.8.
    const uint32_t loop = am->PlayLoopSound(AudioGroupType::Attack, "click.wav", node, 0.8f);
    ASSERT_NE(loop, 0u);
    h.Frame();
    EXPECT_FLOAT_EQ(SourceOf(loop).volume, 0);
    EXPECT_TRUE(SourceOf(loop).isPlaying());
    node->transform().SetPosition({0, 15, 5});
    // Position and volume of a sound tied to a node are brought up to date during the frame, so
    // moving the node has no effect until one has run.
    h.Frame();
    EXPECT_FLOAT_EQ(SourceOf(loop).volume, 0.8f);
    EXPECT_FLOAT_EQ(SourceOf(loop).transform().position().y, 15);
    EXPECT_EQ(SourceOf(loop).outputAudioMixerGroup, am->MixerGroups[static_cast<size_t>(AudioGroupType::Attack)]);
}

TEST_F(AudioManagerTest, AtMostSixtyFourSoundsPlayAndAFinishedOneFreesItsSource) {
    Make();
    EXPECT_EQ(am->SourceCount(), 10u);
    Cache("short.wav");
    Cache("long.wav");
    // One short sound plus 63 long ones (i from 1 to 63) fill the cap of 64. The short one is the
    // only one that can end within the 60 frames waited below.
    ASSERT_NE(am->PlaySound(AudioGroupType::Effect, "short.wav", 1), 0u);
    for (int i = 1; i < AudioManager::MaxSoundCount; ++i) {
        ASSERT_NE(am->PlaySound(AudioGroupType::Effect, "long.wav", 1), 0u) << i;
    }
    EXPECT_EQ(am->SourceCount(), 64u);
    EXPECT_EQ(am->PlaySound(AudioGroupType::Effect, "long.wav", 1), 0u);
    ASSERT_TRUE(h.RunUntil([&] { return am->UsingSoundCount() == 63; }, 60));
    EXPECT_NE(am->PlaySound(AudioGroupType::Effect, "long.wav", 1), 0u);
    // The pool grew from 10 to 64 sources and stays there: the new sound takes over the source
    // that the finished one gave back.
    EXPECT_EQ(am->SourceCount(), 64u);
}

TEST_F(AudioManagerTest, StoppingByClipNameStopsEverySoundOfThatClip) {
    Make();
    Cache("long.wav");
    const uint32_t a = am->PlaySound(AudioGroupType::Effect, "long.wav", 1);
    const uint32_t b = am->PlaySound(AudioGroupType::Effect, "long.wav", 1);
    const uint32_t other = am->PlaySound(AudioGroupType::Effect, "click.wav", 1);
    ASSERT_TRUE(a && b && other);
    EXPECT_GT(b, a);
    // The address is taken while the sound is still held, because FindSound returns null once it
    // is stopped. The source itself stays alive in the pool, stopped and without a clip.
    const eng::AudioSource* sa = &SourceOf(a);
    am->StopSound(std::string("long.wav"));
    EXPECT_EQ(am->FindSound(a), nullptr);
    EXPECT_EQ(am->FindSound(b), nullptr);
    EXPECT_NE(am->FindSound(other), nullptr);
    EXPECT_FALSE(sa->isPlaying());
    EXPECT_EQ(sa->clip, nullptr);
    am->StopSound(other);
    EXPECT_EQ(am->UsingSoundCount(), 0u);
}

TEST_F(AudioManagerTest, ASoundWaitingForItsClipStartsWhenTheLoadCompletes) {
    package->SetLoadFrames(3);
    Make();
    // With a load delay of 3 frames the id is handed out at once, before there is a clip. A
    // nonzero id therefore means accepted, not audible.
    const uint32_t waiting = am->PlaySound(AudioGroupType::Effect, "long.wav", 1);
    Add("late.wav", 100);
    const uint32_t later = am->PlaySound(AudioGroupType::Order, "late.wav", 1);
    ASSERT_TRUE(waiting && later);
    EXPECT_FALSE(SourceOf(waiting).isPlaying());
    ASSERT_TRUE(h.RunUntil([&] { return SourceOf(waiting).isPlaying() && SourceOf(later).isPlaying(); }, 10));
    EXPECT_NE(am->GetAudioClip("long.wav"), nullptr);
}

TEST_F(AudioManagerTest, WithEffectsOffOneShotsPlayNothingAndLoopsKeepAnId) {
    Make();
    am->SetAudioEnable(false);
    EXPECT_FALSE(am->AudioEnable());
    EXPECT_EQ(am->PlaySound(AudioGroupType::Effect, "click.wav", 1), 0u);
    // A one-shot during the off time is lost and returns 0. A loop is still registered and gets an
    // id, so its owner can go on addressing it.
    EXPECT_NE(am->PlayLoopSound(AudioGroupType::Effect, "click.wav", 1), 0u);
    EXPECT_EQ(am->PlaySound(AudioGroupType::Effect, "", 1), 0u);
    EXPECT_EQ(am->PlayLoopSound(AudioGroupType::Effect, "", 1), 0u);
    am->SetAudioEnable(true);
    EXPECT_NE(am->PlaySound(AudioGroupType::Effect, "click.wav", 1), 0u);
}

TEST_F(AudioManagerTest, TheFinishCallbackGetsTheIdAfterTheClipsLength) {
    Make();
    // The clip is cached first so that loading takes no share of the measured time: at 0.4 s the
    // 0.5 s clip is still running, at 0.6 s it is over.
    Cache("click.wav");
    std::vector<uint32_t> finished;
    am->SetSoundFinishCallback([&](uint32_t id) { finished.push_back(id); });
    const uint32_t id = am->PlaySound(AudioGroupType::Effect, "click.wav", 1);
    h.RunFor(0.4);
    EXPECT_TRUE(finished.empty());
    h.RunFor(0.2);
    EXPECT_EQ(finished, std::vector<uint32_t>{id});
    EXPECT_EQ(am->FindSound(id), nullptr);
    const uint32_t loop = am->PlayLoopSound(AudioGroupType::Effect, "click.wav", 1);
    h.RunFor(2);
    EXPECT_EQ(finished.size(), 1u);  // loops never finish
    EXPECT_NE(am->FindSound(loop), nullptr);
}

TEST_F(AudioManagerTest, AFailedLoadIsLoggedAndItsSoundDropped) {
    ASSERT_TRUE(wendle::test::SetDebugSwitch(true));
    Make();
    eng::test::LogCapture log;
    // The two loads fail in different ways: "x" is not in the package, while bad.wav is there but
    // holds no sound data. Both sounds get an id first, since the failure comes to light in a
    // later frame, and both are then removed.
    const uint32_t missing = am->PlaySound(AudioGroupType::Effect, "x", 1);
    const uint32_t bad = am->PlaySound(AudioGroupType::Effect, "bad.wav", 1);
    ASSERT_TRUE(missing && bad);
    h.RunFrames(3);
    EXPECT_TRUE(log.Contains("[AudioManager: x load failed!]"));
    EXPECT_TRUE(log.Contains("[AudioManager: bad.wav load failed!]"));
    EXPECT_EQ(am->UsingSoundCount(), 0u);
    EXPECT_EQ(am->GetAudioClip("x"), nullptr);

    am->SetBgm("gone.wav");
    h.RunFrames(3);
    EXPECT_TRUE(log.Contains("[Audio Manager]: gone.wav load failed!"));
}

TEST_F(AudioManagerTest, AMaxDistanceBelowTheFadeDistanceIsRaisedToIt) {
    // 5 lies below the fade start of 20, so the maximum becomes 20. The range between the two is
    // then zero wide, never negative.
    Make({.SourceFadeDistance = 20, .MaxSourceDistance = 5});
    EXPECT_FLOAT_EQ(am->MaxSourceDistance, 20);
    EXPECT_EQ(AudioManager::Instance(), am);
    EXPECT_TRUE(AudioManager::HasInstance());
    EXPECT_EQ(am->MixerGroups.size(), static_cast<size_t>(AudioGroupType::Count));
}

TEST_F(AudioManagerTest, MusicLoopsOnceLoadedAndFollowsItsVolumeAndSwitch) {
    Make();
    am->BgmSource->volume = 0.5f;  // as the scene sets it, before the manager remembers it
    am->SetBgm("long.wav");
    h.RunUntil([&] { return am->BgmSource->isPlaying(); }, 10);
    ASSERT_TRUE(am->BgmSource->isPlaying());
    EXPECT_TRUE(am->BgmSource->loop);
    am->SetBgmVolume(0.5f);
    // The factor applies to the remembered 1, not to the 0.5 set on the source: 1 * 0.5 = 0.5,
    // where the source's own value would have led to 0.25.
    EXPECT_FLOAT_EQ(am->BgmSource->volume, 0.5f);  // the default remembered at wake: 1
    am->SetBgmSpeed(2);
    EXPECT_FLOAT_EQ(am->BgmSource->volume, 1.0f);
    am->SetBgmEnable(false);
    EXPECT_FALSE(am->BgmEnable());
    // The source is stopped by hand so that enabling has something to do: switching the music back
    // on must start a stopped source again.
    am->BgmSource->Stop();
    am->SetBgmEnable(true);
    EXPECT_TRUE(am->BgmSource->isPlaying());

    // Clear forgets the clip name and the cached clips, yet the source goes on playing.
    am->Clear();
    EXPECT_EQ(am->BgmClipName(), "");
    EXPECT_EQ(am->GetAudioClip("long.wav"), nullptr);
    EXPECT_TRUE(am->BgmSource->isPlaying());  // the music source itself is left alone
}

TEST_F(AudioManagerTest, LoweringTheSoundVolumeScalesPlayingSounds) {
    Make();
    Cache("long.wav");
    const uint32_t id = am->PlayLoopSound(AudioGroupType::Effect, "long.wav", 0.8f);
    // Lowering reaches sounds already playing: 0.8 * 0.5 = 0.4. Raising the volume again does not,
    // so this loop stays at 0.4, while a sound started afterwards gets the full 0.8.
    am->SetSoundVolume(0.5f);
    EXPECT_FLOAT_EQ(SourceOf(id).volume, 0.4f);
    h.Frame();
    EXPECT_FLOAT_EQ(SourceOf(id).volume, 0.4f);
    am->SetSoundVolume(1);
    EXPECT_FLOAT_EQ(SourceOf(id).volume, 0.4f);
    const uint32_t next = am->PlaySound(AudioGroupType::Effect, "long.wav", 0.8f);
    EXPECT_FLOAT_EQ(SourceOf(next).volume, 0.8f);
}

}  // namespace
}  // namespace wendle::test
