// The engine's general random source.
#include "engine/core/RandomSource.h"

#include "engine/core/Engine.h"

namespace eng {

RandomSource& RandomSource::Current() { return Engine::CurrentService<RandomSource>("RandomSource"); }

RandomSource::RandomSource(Engine& engine) {
    InitState(static_cast<uint32_t>(static_cast<uint64_t>(engine.GetClock().WallUtcMicros())));
}

void RandomSource::InitState(uint32_t seed) {
    seed_ = seed;
    // Spread the seed over the four words with a multiplicative step. The second word is 0 only
    // when the first is not, so the state is never all zero (a stuck generator).
    state_[0] = seed;
    for (int i = 1; i < 4; ++i) {
        state_[i] = state_[i - 1] * 1812433253U + 1U;
    }
}

uint32_t RandomSource::NextBits() {
    uint32_t t = state_[0] ^ (state_[0] << 11);
    state_[0] = state_[1];
    state_[1] = state_[2];
    state_[2] = state_[3];
    state_[3] = state_[3] ^ (state_[3] >> 19) ^ t ^ (t >> 8);
    return state_[3];
}

int32_t RandomSource::Range(int32_t min, int32_t max) {
    if (max <= min) {
        return min;
    }
    ++draws_;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);  // 1 .. 2^32 - 1
    if (!script_.empty()) {
        const int64_t v = script_.front();
        script_.pop_front();
        const int64_t off = (v - min) % static_cast<int64_t>(span);
        return static_cast<int32_t>(min + (off < 0 ? off + static_cast<int64_t>(span) : off));
    }
    // Multiply-and-shift with rejection of the short low band, so every value of the range is
    // equally likely.
    uint64_t m = static_cast<uint64_t>(NextBits()) * span;
    if (static_cast<uint32_t>(m) < span) {
        const uint32_t threshold = static_cast<uint32_t>((0x1'0000'0000ULL - span) % span);
        while (static_cast<uint32_t>(m) < threshold) {
            m = static_cast<uint64_t>(NextBits()) * span;
        }
    }
    return static_cast<int32_t>(min + static_cast<int64_t>(m >> 32));
}

float RandomSource::Range(float min, float max) {
    ++draws_;
    // 32 bits over [0, 1] with both ends reachable; the product is clamped, as rounding of
    // min + (max - min) may step past an end.
    const double u = static_cast<double>(NextBits()) / 4294967295.0;
    const double v = static_cast<double>(min) + (static_cast<double>(max) - min) * u;
    const float lo = min < max ? min : max, hi = min < max ? max : min;
    const float f = static_cast<float>(v);
    return f < lo ? lo : (f > hi ? hi : f);
}

void RandomSource::Script(const std::vector<int32_t>& values) {
    script_.insert(script_.end(), values.begin(), values.end());
}

}  // namespace eng
