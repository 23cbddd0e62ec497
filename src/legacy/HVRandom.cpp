// HVRandom: seeding and drawing of the subtractive generator, in wrapping 32-bit arithmetic.
#include "legacy/HVRandom.h"

#include <utility>

#include "legacy/CommonUtil.h"

namespace wendle::legacy {
namespace {

// a - b and a + b as two's complement 32-bit values, defined where they overflow.
int32_t WrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
int32_t WrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace

HVRandom::HVRandom(std::string type) : m_stype(std::move(type)) {
    Init(static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(CommonUtil::TimeofDaySeconds()))));
}

void HVRandom::Init(int32_t seed) {
    // |seed|, where the negation of -2147483648 stays -2147483648.
    const int32_t s = seed < 0 ? WrapSub(0, seed) : seed;
    int32_t mj = WrapSub(MSEED, s);
    objSeedArray[55] = mj;
    int32_t mk = 1;
    for (int32_t i = 1; i < 55; ++i) {
        const int32_t ii = (21 * i) % 55;
        objSeedArray[ii] = mk;
        mk = WrapSub(mj, mk);
        if (mk < MZ) {
            mk = WrapAdd(mk, MBIG);
        }
        mj = objSeedArray[ii];
    }
    for (int k = 0; k < 4; ++k) {
        for (int32_t i = 1; i < 56; ++i) {
            objSeedArray[i] = WrapSub(objSeedArray[i], objSeedArray[1 + (i + 30) % 55]);
            if (objSeedArray[i] < MZ) {
                objSeedArray[i] = WrapAdd(objSeedArray[i], MBIG);
            }
        }
    }
    m_nInext = 0;
    m_nInextp = 21;
}

int32_t HVRandom::NextInt() {
    // The indexes only ever hold 0..55; anything else restarts the walk as 55 does.
    const int32_t i = m_nInext >= 55 || m_nInext < 0 ? 1 : m_nInext + 1;
    const int32_t p = m_nInextp >= 55 || m_nInextp < 0 ? 1 : m_nInextp + 1;
    int32_t r = WrapSub(objSeedArray[static_cast<size_t>(i)], objSeedArray[static_cast<size_t>(p)]);
    if (r < 0) {
        r = WrapAdd(r, MBIG);
    }
    objSeedArray[static_cast<size_t>(i)] = r;
    m_nInext = i;
    m_nInextp = p;
    return r;
}

double HVRandom::NextDouble() { return NextInt() * (1.0 / MBIG); }

int32_t HVRandom::NextInt(int32_t maxValue) {
    const int64_t max = maxValue < 0 ? -int64_t{maxValue} : int64_t{maxValue};
    return static_cast<int32_t>(static_cast<int64_t>(NextDouble() * static_cast<double>(max)));
}

int32_t HVRandom::NextInt(int32_t minValue, int32_t maxValue) {
    const int32_t lo = minValue < maxValue ? minValue : maxValue;
    const int32_t hi = minValue < maxValue ? maxValue : minValue;
    // The span in 64 bits: the widest pair of bounds spans more than int32 holds.
    const int64_t span = int64_t{hi} - int64_t{lo};
    return static_cast<int32_t>(lo + static_cast<int64_t>(NextDouble() * static_cast<double>(span)));
}

double HVRandom::GetSampleForLargeRange() {
    int32_t r = NextInt();
    if (NextInt() % 2 != 0) {
        r = -r;
    }
    return (r + 2147483646.0) / 4294967293.0;
}

bool HVRandom::GetProbability(int32_t n, int32_t max) { return n >= NextInt(0, max); }

}  // namespace wendle::legacy
