// A world-map buff on its own: its times and validity against the server clock, the value per
// unit type, a new record taken in place, and the value texts.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/SlgUnitTables.gen.h"
#include "heroes/SlgBuffData.h"
#include "HeroRows.h"
#include "net/records/BaseRecords.gen.h"
#include "support/EngineHarness.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// 1 a plain number for every unit type, 2 a ratio for tanks only, 3 a ratio for every type.
inline constexpr const char* kEffects = R"({"slg_effect": {
    "n": {"ID": "n", "NumId": 1, "ParamType": "num", "target": 0},
    "t": {"ID": "t", "NumId": 2, "ParamType": "pct", "target": 1},
    "a": {"ID": "a", "NumId": 3, "ParamType": "pct", "target": 0}}})";

// The server clock at the start of each test, in seconds; the cases are offsets from it. It is
// below INT32_MAX (2,147,483,647), so even the time passed since start 1 fits the int32 that the
// cases compare with.
constexpr int64_t kNow = 1'800'000'000;

// buff_type is 3 whatever id the buff itself gets, and source keeps its default, so a test that
// reads the source has to set it. An expire of -1 makes the buff permanent.
std::shared_ptr<CJsonSlgBuff> Record(int64_t start, int64_t expire, int32_t value = 100) {
    auto r = std::make_shared<CJsonSlgBuff>();
    r->buff_type = 3;
    r->buff_value = value;
    r->start = start;
    r->expire = expire;
    return r;
}

class SlgBuffDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddRows<JCSlgEffect>("slg_effect.json", kEffects);
        // The clock is set through a static call, so a test starts at kNow even when the one
        // before it moved the clock.
        Utility::SetServerTime(kNow);
    }
    eng::test::EngineHarness h;
};

TEST_F(SlgBuffDataTest, TimesAndValidityFollowTheServerClock) {
    struct Case {
        const char* what;
        int64_t start, expire;
        int32_t remain, pass, total;
        bool valid;
    };
    // Remaining is expire less now, passed is now less start and the total is expire less start,
    // none of them below 0: the running buff has 600 + 100 = 700. The buff that starts later is
    // 400 away from its end but is held to its length, 300. A start of 0 leaves the passed and
    // total times at 0 while the buff still counts as valid, so the far-future case starts at 1
    // instead.
    const std::vector<Case> cases = {
        {"permanent", kNow - 50, -1, 0, 50, 0, true},
        {"no end time", kNow - 50, 0, 0, 50, 0, false},
        {"running", kNow - 100, kNow + 600, 600, 100, 700, true},
        {"ran out a second ago", kNow - 100, kNow - 1, 0, 100, 99, false},
        {"ends now", kNow - 100, kNow, 0, 100, 100, false},
        {"starts later: the whole length, not more", kNow + 100, kNow + 400, 300, 0, 300, true},
        {"unknown start", 0, kNow + 60, 60, 0, 0, true},
        {"end before start", kNow - 10, kNow - 20, 0, 10, 0, false},
        {"far future end: cut to int32", 1, INT64_MAX / 2, INT32_MAX, static_cast<int32_t>(kNow - 1), INT32_MAX, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SlgBuffData buff(3, Record(c.start, c.expire));
        EXPECT_EQ(buff.RemainTime(), c.remain);
        EXPECT_EQ(buff.PassTime(), c.pass);
        EXPECT_EQ(buff.BuffTotalTime(), c.total);
        EXPECT_EQ(buff.IsBuffValid(), c.valid);
    }
    SlgBuffData bare(3, nullptr);
    EXPECT_FALSE(bare.IsBuffValid()) << "no record";
    EXPECT_EQ(bare.RemainTime(), 0);
    EXPECT_EQ(bare.PassTime(), 0);
    EXPECT_EQ(bare.BuffTotalTime(), 0);
    // The type comes from the record, not from the id 3 given to the constructor, so without a
    // record it is 0.
    EXPECT_EQ(bare.BuffType(), 0);
    EXPECT_EQ(bare.BuffSource(), 0);
}

TEST_F(SlgBuffDataTest, ABuffRunsOutWithTheClockAlone) {
    SlgBuffData buff(3, Record(kNow - 10, kNow + 600));
    // Only the clock moves; the buff gets no new record. The end second itself no longer counts:
    // one second is left at +599, and at +600 the buff is invalid.
    Utility::SetServerTime(kNow + 599);
    EXPECT_TRUE(buff.IsBuffValid());
    EXPECT_EQ(buff.RemainTime(), 1);
    Utility::SetServerTime(kNow + 600);
    EXPECT_FALSE(buff.IsBuffValid());
    EXPECT_EQ(buff.RemainTime(), 0);
}

TEST_F(SlgBuffDataTest, TheValueAppliesToTheRowsUnitTypeOnly) {
    struct Case {
        int32_t id, unitType, value;
    };
    const std::vector<Case> cases = {
        {2, 1, 100},  {2, 2, 0},   {2, 4, 0},  // tanks only
        {3, 1, 100},  {3, 3, 100},             // every type
        {99, 2, 100},                          // no row: every type
    };
    for (const Case& c : cases) {
        // Id and unit type in one number: 21 is buff 2 on unit type 1, 992 is buff 99 on unit type
        // 2.
        SCOPED_TRACE(c.id * 10 + c.unitType);
        SlgBuffData buff(c.id, Record(0, -1));
        EXPECT_EQ(buff.GetBuffValue(c.unitType), c.value);
    }
}

TEST_F(SlgBuffDataTest, ANewRecordIsTakenInPlaceAndAValueNeedsARecord) {
    SlgBuffData buff(3, Record(0, -1, 100));
    auto next = Record(0, -1, 700);
    next->source = 10004;
    buff.SetServerData(next);
    // Shared pointers compare by address, so the buff must hold the very record it was given, not
    // a copy of it.
    EXPECT_EQ(buff.ServerData(), next);
    EXPECT_EQ(buff.BuffValue(), 700);
    EXPECT_EQ(buff.BuffSource(), 10004);
    buff.SetServerData(nullptr);
    EXPECT_EQ(buff.BuffValue(), 0);
    buff.SetBuffValue(5);
    EXPECT_EQ(buff.BuffValue(), 0) << "without a record nothing is written";
}

TEST_F(SlgBuffDataTest, ValueTexts) {
    struct Case {
        int32_t id;
        int64_t value;
        bool decimal;
        const char* text;
    };
    // A ratio counts hundredths of a percent, so 1250 is 12.5%. Without decimals it is cut towards
    // zero: -150 gives -1%, not -2%, and 99 gives 0%. A plain number gets thousands separators and
    // ignores the decimal flag. 16777217 is 2^24 + 1, which a float cannot hold, so it prints one
    // lower.
    const std::vector<Case> cases = {
        {3, 1250, true, "12.5%"},
        {3, 1250, false, "12%"},
        {3, -150, false, "-1%"},
        {3, -150, true, "-1.5%"},
        {3, 1, true, "0.01%"},
        {3, 99, false, "0%"},
        {1, 12345, false, "12,345"},
        {1, 12345, true, "12,345"},
        {1, 16777217, false, "16,777,216"},  // single precision
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SlgBuffData buff(c.id, Record(0, -1));
        EXPECT_EQ(buff.StrValue(c.value, c.decimal), c.text);
    }
    // The overload without a value formats the record's own buff_value, here 1250.
    SlgBuffData own(3, Record(0, -1, 1250));
    EXPECT_EQ(own.StrValue(true), "12.5%");
}

}  // namespace
}  // namespace wendle::test
