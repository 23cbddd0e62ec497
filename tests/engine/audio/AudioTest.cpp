// The null mixer: a clip's length from its WAV header, sources ending on the real clock, groups.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Result.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineHarness.h"

namespace eng {
namespace {

// Checks clip lengths against WAV files built byte by byte in memory, then playback and mixer
// groups on scene objects. The Put functions append little-endian numbers and four-letter tags,
// from which Wav lays out a header whose claimed and real data sizes can differ. A clip's length
// is its data bytes divided by the byte rate. Playback is tested by letting the harness's clock
// run past that length, changed by pitch or looping.
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
}
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void PutTag(std::vector<uint8_t>& b, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        b.push_back(static_cast<uint8_t>(tag[i]));
    }
}

/// A PCM WAV file: `extra` bytes of an unknown chunk before "fmt ", `dataBytes` claimed and `heldBytes` present.
std::vector<uint8_t> Wav(uint32_t byteRate, uint32_t dataBytes, uint32_t heldBytes, uint32_t extra = 0) {
    std::vector<uint8_t> b;
    PutTag(b, "RIFF");
    // The RIFF size stays 0 in all these files, so the expected lengths hold only if the reader
    // does not depend on it.
    Put32(b, 0);
    PutTag(b, "WAVE");
    if (extra) {
        PutTag(b, "LIST");
        Put32(b, extra);
        // Chunks start at even offsets: a chunk of 3 bytes still states 3 but takes 4. Without the
        // pad byte "fmt " would be looked for one byte off.
        b.insert(b.end(), extra + (extra & 1u), 0);
    }
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, 1);  // PCM
    Put16(b, 2);  // channels
    // The sample rate follows from the frame size of 4 bytes, two channels of 16 bits: 1000 bytes
    // a second make 250 frames.
    Put32(b, byteRate / 4);
    Put32(b, byteRate);
    Put16(b, 4);
    Put16(b, 16);
    PutTag(b, "data");
    Put32(b, dataBytes);
    b.insert(b.end(), heldBytes, 0);
    return b;
}

/// The twelve bytes of "RIFF", its size and "WAVE", without a chunk.
std::vector<uint8_t> HeaderOnly() {
    std::vector<uint8_t> b = Wav(1000, 0, 0);
    // The full header takes 44 bytes; the cut leaves no "fmt " and no "data" chunk to find.
    b.resize(12);
    return b;
}

TEST(AudioClipTest, ReadsTheLengthFromTheWavHeader) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        double length;  // < 0: refused
    };
    // The cut file claims 4000 bytes but holds 500, so it lasts 500 / 1000 = 0.5 s. The last one
    // would last 100000 s, above the 86400 of a day.
    const std::vector<Case> cases = {
        {"a second", Wav(1000, 1000, 1000), 1.0},
        {"after an odd-sized chunk", Wav(1000, 2500, 2500, 3), 2.5},
        {"a cut data chunk counts what is held", Wav(1000, 4000, 500), 0.5},
        {"no byte rate", Wav(0, 10, 10), -1},
        {"not a WAV", std::vector<uint8_t>{'O', 'g', 'g', 'S', 0, 0, 0, 0, 0, 0, 0, 0}, -1},
        {"empty", {}, -1},
        {"header only", HeaderOnly(), -1},
        {"longer than a day", Wav(1, 100000, 100000), -1},
    };
    for (const Case& c : cases) {
        auto r = AudioClip::WavLength(c.bytes);
        if (c.length < 0) {
            EXPECT_FALSE(r) << c.what;
            if (!r) {
                EXPECT_FALSE(r.error().empty()) << c.what;
            }
        } else {
            ASSERT_TRUE(r) << c.what << ": " << r.error();
            EXPECT_DOUBLE_EQ(*r, c.length) << c.what;
        }
    }
    auto clip = AudioClip::FromWav("click", Wav(1000, 250, 250));
    ASSERT_TRUE(clip);
    EXPECT_EQ((*clip)->name(), "click");
    EXPECT_DOUBLE_EQ((*clip)->length(), 0.25);
}

TEST(AudioSourceTest, AOneShotPlayEndsAfterTheClipsLengthOnTheRealClock) {
    test::EngineHarness h;
    auto* s = SceneObject::Create("src")->AddComponent<AudioSource>();
    EXPECT_FALSE(s->isPlaying());
    s->Play();  // no clip: nothing
    EXPECT_FALSE(s->isPlaying());

    s->clip = std::make_shared<AudioClip>("c", 0.5);
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    h.RunFor(0.4);
    EXPECT_TRUE(s->isPlaying());
    h.RunFor(0.2);
    EXPECT_FALSE(s->isPlaying());

    // 0.5 s at double pitch is 0.25 s, so 0.3 s is past the end.
    s->pitch = 2;  // twice as fast: a quarter of a second
    s->Play();
    h.RunFor(0.3);
    EXPECT_FALSE(s->isPlaying());

    s->pitch = 1;
    s->loop = true;
    s->Play();
    h.RunFor(3);
    EXPECT_TRUE(s->isPlaying());
    // Three seconds are six rounds of the clip; the position wraps and stays below its length.
    EXPECT_LT(s->time(), 0.5);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
}

TEST(AudioMixerTest, GroupsAreFoundByNameAndAddedOnce) {
    test::EngineHarness h;
    auto* m = SceneObject::Create("mixer")->AddComponent<AudioMixer>();
    AudioMixerGroup* music = m->AddGroup("Bgm");
    AudioMixerGroup* fx = m->AddGroup("Effect");
    EXPECT_EQ(m->AddGroup("Bgm"), music);
    EXPECT_EQ(m->FindGroup("Effect"), fx);
    EXPECT_EQ(m->FindGroup("Order"), nullptr);
    EXPECT_EQ(m->Groups(), (std::vector<AudioMixerGroup*>{music, fx}));
}

}  // namespace
}  // namespace eng
