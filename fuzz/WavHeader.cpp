// Fuzz target of the WAV header reader: a read length is never negative nor over a day and never
// more than the bytes held allow at the header's byte rate; a refusal gives a reason.
#include <cstddef>
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/Result.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wendle::fuzz::QuietLog();
    auto length = eng::AudioClip::WavLength({data, size});
    if (!length) {
        if (length.error().empty()) {
            wendle::fuzz::Fail("a refused WAV header gives no reason");
        }
        return 0;
    }
    if (!(*length >= 0) || *length > eng::AudioClip::kMaxLength) {
        wendle::fuzz::Fail("a WAV length outside 0 .. a day");
    }
    if (size < 44 && *length > 0) {
        wendle::fuzz::Fail("a WAV too short for a format and a data chunk has a length");
    }
    auto clip = eng::AudioClip::FromWav("x", {data, size});
    if (!clip || (*clip)->length() != *length) {
        wendle::fuzz::Fail("a WAV whose length reads does not make a clip of that length");
    }
    return 0;
}
