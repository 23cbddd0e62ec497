// The seeded battle generator: the streams, their tables and the probability rules.
#include "battle/world/GRandom.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "battle/world/BattleConst.h"
#include "battle/world/BattleLogicHandler.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/IntKeyTable.h"
#include "battle/world/LogRecording.h"
#include "engine/core/GlobalState.h"
#include "engine/math/FloatMath.h"

namespace wendle {
namespace {

// Produces the battle's repeatable random numbers from one seed. SetSeed restarts the global
// stream and empties the private ones; a draw then advances only the stream it uses, so the order
// of calls within a stream decides the results. Probability rules are built on NextInt, and
// GlobalProbability also remembers when a key last succeeded, measured on the running battle's
// countdown.
struct GRandomState {
    uint32_t seed = 0;
    int globalCallCounter = 0;
    uint32_t global = 0;
    std::unique_ptr<IntKeyTable<uint32_t>> singles;
    std::unique_ptr<IntKeyTable<float>> globalRandom;
    std::function<void(const std::string&)> seedLineSink;
};

GRandomState& State() { return eng::Global<GRandomState>(); }

// The common core of every draw: the high word of the 64-bit product, then one step.
int Draw(uint32_t& s, int max) {
    // Scales the state onto the range without a modulo: state 0x80000000 with max 100 gives 50. A
    // max of 0 returns 0 but still advances the stream.
    const int64_t product =
        static_cast<int64_t>(static_cast<uint64_t>(s) * static_cast<uint64_t>(static_cast<int64_t>(max)));
    const int r = static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(product) >> 32));
    s = GRandom::Step(s);
    return r;
}

// The seconds of fighting left, from the running world's logic handler; 0 outside a battle.
float FightCountdown() {
    BattleWorld* world = BattleWorld::Instance();
    return world ? world->LogicHandler()->StepFightCD() : 0.0f;
}

}  // namespace

void GRandom::SetSeed(uint32_t seed) {
    GRandomState& st = State();
    if (st.singles) {
        st.singles->clear();
    } else {
        st.singles = std::make_unique<IntKeyTable<uint32_t>>(BattleConst::MAX_UNIT_COUNT);
    }
    st.seed = seed;
    st.globalCallCounter = 0;
    // Private streams begin from this same value, so two keys with equal bounds get the same first
    // number.
    st.global = Step(seed);
    if (st.globalRandom) {
        st.globalRandom->clear();
    } else {
        st.globalRandom = std::make_unique<IntKeyTable<float>>(BattleConst::MAX_GLOBAL_RANDOM_COUNT);
    }
    if (st.seedLineSink) {
        // During ChangeEnemy this still shows the previous fight's frame count, which restarts
        // only at the Fighting phase.
        BattleWorld* world = BattleWorld::Instance();
        st.seedLineSink("===SetRandomSeed:Frame:[" + std::to_string(world ? world->FrameCount() : 0) + "]/" +
                        std::to_string(seed));
    }
    LogRecording::DebugLog(seed);
}

int GRandom::NextInt(int max, int uinqueId) {
    if (uinqueId != -1) {
        return GetSingleRandomInt(uinqueId, max);
    }
    GRandomState& st = State();
    ++st.globalCallCounter;
    return Draw(st.global, max);
}

float GRandom::NextFloat(float max, int uinqueId) {
    // The bound is rounded up in single precision: 0.2f x 1000 is 200, where a double product would give 201.
    const float scaled = max * 1000.0f;
    const int m = eng::TruncToInt(std::ceil(scaled));
    return static_cast<float>(NextInt(m, uinqueId)) * 0.001f;
}

bool GRandom::Probability(float rate, int uinqueId) {
    const int n = NextInt(100, uinqueId);
    const int t = eng::TruncToInt(rate * 100.0f);
    // A rate of 0.255 gives 25, so 0 to 24 succeed; a rate of 1 or more always does.
    return n < t;
}

bool GRandom::GlobalProbability(float globalType, float diff, float rate, int uinqueId) {
    const int key = eng::TruncToInt(std::ceil(globalType));
    const float t = GetGlobalRandomTime(key);
    const float countdown = FightCountdown();
    // The countdown falls, so t - countdown is the time since the last success. After a success at
    // 90 with diff 10, 80 is still blocked and 79.5 is free. A stored 0 counts as no success.
    if (t > 0.0f && t - countdown <= diff) {
        return false;
    }
    const int n = NextInt(100, uinqueId);
    // Rounded up, so a rate of 0.255 gives 26 here.
    const int p = eng::TruncToInt(std::ceil(rate * 100.0f));
    if (n >= p) {
        return false;
    }
    SetGlobalRandomTime(key, countdown);
    return true;
}

int GRandom::GetSingleRandomInt(int uniqueId, int max) {
    GRandomState& st = State();
    if (!st.singles) {
        st.singles = std::make_unique<IntKeyTable<uint32_t>>(BattleConst::MAX_UNIT_COUNT);
    }
    // The start value applies only to a new key; a known key continues from its stored state. The
    // reference lets Draw update the table entry in place.
    uint32_t& s = st.singles->FindOrAdd(uniqueId, Step(st.seed));
    return Draw(s, max);
}

float GRandom::GetGlobalRandomTime(int key) {
    const GRandomState& st = State();
    if (!st.globalRandom) {
        return 0.0f;
    }
    const float* t = st.globalRandom->Find(key);
    return t ? *t : 0.0f;
}

void GRandom::SetGlobalRandomTime(int key, float time) {
    GRandomState& st = State();
    if (!st.globalRandom) {
        st.globalRandom = std::make_unique<IntKeyTable<float>>(BattleConst::MAX_GLOBAL_RANDOM_COUNT);
    }
    // FindOrAdd leaves an existing entry as it is, so the assignment is what overwrites an older
    // time.
    st.globalRandom->FindOrAdd(key, time) = time;
}

void GRandom::Dispse() {
    GRandomState& st = State();
    // The seed and the global stream survive, and the tables are also remade on first use, so
    // later draws still work.
    st.singles.reset();
    st.globalRandom.reset();
}

uint32_t GRandom::Seed() { return State().seed; }

int GRandom::GlobalCallCounter() { return State().globalCallCounter; }

void GRandom::SetSeedLineSink(std::function<void(const std::string&)> sink) { State().seedLineSink = std::move(sink); }

}  // namespace wendle
