// Duration and countdown texts: clock forms, unit texts, the cached formats and the shop countdowns.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "foundation/design/LocalizationBridge.h"
#include "support/EngineHarness.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityCountdown.h"

namespace wendle::test {
namespace {

// Short unit words d/h/m/s, long ones D/H/M/S, and bracketed shop formats naming their slots.
std::map<std::string, std::string, std::less<>> EnglishTexts() {
    // The words differ in case so that a result tells which set a function read: 7300 seconds
    // gives "2H" from the long words, where the short ones would give "2h". There is one day word,
    // so the day is "d" in both sets.
    return {
        {"global_day", "d"},
        {"global_hours_short", "h"},
        {"global_minutes_short", "m"},
        {"global_seconds_short", "s"},
        {"global_hour", "H"},
        {"global_minute", "M"},
        {"global_seconds", "S"},
        {"HallStore_15", "[{0}|{1}|{2}|{3}]"},
        {"HallStore_22", "[day {0} {1}]"},
        {"HallStore_23", "soon"},
        {"HallStore_24", "[hour {0} {1}]"},
        {"Common_EXDay", "[D {0}]"},
        {"Common_EXHour", "[H {0}]"},
        {"Common_EXMinute", "[M {0}]"},
        {"Common_EXSecond", "[S {0}]"},
    };
}

// Installs a localization source that reads texts_ at the moment of each lookup. A test can
// therefore change the language halfway by editing texts_, without installing anything again.
class UtilityCountdownTest : public ::testing::Test {
protected:
    void SetUp() override {
        texts_ = EnglishTexts();
        // The first function captures this, so it must not be called once the fixture is gone.
        LocalizationBridge::Install(
            [this](std::string_view key, bool) {
                // The transparent comparator std::less<> lets find take the string_view as it is,
                // without building a std::string for each lookup.
                const auto it = texts_.find(key);
                // An unknown key gives an empty string, so a missing unit word shows up as a
                // number with no unit in the compared text.
                return it == texts_.end() ? std::string() : it->second;
            },
            [] { return std::string("English"); });
    }

    eng::test::EngineHarness harness_;
    std::map<std::string, std::string, std::less<>> texts_;  // the current language
};

// 90061 is 86400 + 3600 + 60 + 1, one of each unit, so the text shows what becomes of the day:
// ToSampleHMS carries it into the hours (25), ToSymbolTime gives it its own field, and
// GetCountDownHourStr drops it (01:01:01). GetTimeString carries hours into minutes in the same
// way, 3725 giving 62:05.
TEST_F(UtilityCountdownTest, ClockFormsPadAndCarryTotals) {
    struct Case {
        std::string (*fn)(int32_t);
        int32_t seconds;
        const char* text;
    } cases[] = {
        {Utility::ToSampleHMS, 90061, "25:01:01"},
        {Utility::ToSampleHMS, 0, "00:00:00"},
        {Utility::ToSymbolTime, 90061, "1:01:01:01"},
        {Utility::ToSymbolTime, 3661, "01:01:01"},
        {Utility::GetTimeStringByHMS, 35999, "09:59:59"},
        {Utility::GetTimeStringByHMS, 36000, "10:00:00"},
        {Utility::GetTimeStringByHMS, 3605, "01:00:05"},
        {Utility::GetTimeString, 3725, "62:05"},
        {Utility::GetTimeString, 125, "02:05"},
        {Utility::GetTimeString, 59, "00:59"},
        {Utility::GetCountDownHourStr, 90061, "01:01:01"},
        {Utility::GetCountDownHourStr, 36671, "10:11:11"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.fn(c.seconds), c.text) << c.seconds;
    }
    // The parts come back as padded strings, and the hours run past 24 because no day is split
    // off.
    EXPECT_EQ(Utility::ToHMS(90061), (std::vector<std::string>{"25", "01", "01"}));
}

TEST_F(UtilityCountdownTest, StandardFormFloorsAndDropsNegatives) {
    // The -0.5 row guards the order of steps: cutting the value to a whole number before looking
    // at its sign would make it 0 and print "00" instead of nothing.
    const std::pair<double, const char*> cases[] = {{5.7, "05"}, {10, "10"}, {0, "00"}, {-1, ""}, {-0.5, ""}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(Utility::GetStandardTimeString(value), text) << value;
    }
}

// The rows sit on the points where a function changes its units. 3725 is 1 h 2 min 5 s:
// ToDayHourMin keeps the two largest units, "1h2m", while ToFestivalDHM writes all three and shows
// the day alone once there is one. ToDHM ends in "0s" when nothing follows its first unit, so
// 86400 gives "1d0s".
TEST_F(UtilityCountdownTest, UnitTextsChooseTheirUnits) {
    struct Case {
        std::string (*fn)(int32_t);
        // A function pointer cannot print its own name, so the row carries it for the failure
        // message.
        const char* name;
        int32_t seconds;
        const char* text;
    } cases[] = {
        {Utility::ToDayHourMin, "ToDayHourMin", 90061, "1d1h"},
        {Utility::ToDayHourMin, "ToDayHourMin", 3725, "1h2m"},
        {Utility::ToDayHourMin, "ToDayHourMin", 125, "2m5s"},
        {Utility::ToDayHourMin, "ToDayHourMin", 5, "5s"},
        {Utility::ToDayHourMin, "ToDayHourMin", 0, "0s"},
        {Utility::ToDHM, "ToDHM", 90061, "1d1h"},
        {Utility::ToDHM, "ToDHM", 86460, "1d1m"},  // the zero hours between are skipped
        {Utility::ToDHM, "ToDHM", 86400, "1d0s"},
        {Utility::ToDHM, "ToDHM", 3600, "1h0s"},
        {Utility::ToDHM, "ToDHM", 61, "1m1s"},
        {Utility::ToDHM, "ToDHM", 0, "0s"},
        {Utility::ToDHM, "ToDHM", -5, ""},
        {Utility::ToFestivalDHM, "ToFestivalDHM", 90061, "1d"},
        {Utility::ToFestivalDHM, "ToFestivalDHM", 3725, "1h2m5s"},
        {Utility::ToFestivalDHM, "ToFestivalDHM", 59, "59s"},
        {Utility::ToDHMOnlyOne, "ToDHMOnlyOne", 90061, "1d"},
        {Utility::ToDHMOnlyOne, "ToDHMOnlyOne", 7300, "2H"},
        {Utility::ToDHMOnlyOne, "ToDHMOnlyOne", 130, "2M"},
        {Utility::ToDHMOnlyOne, "ToDHMOnlyOne", 0, "0S"},
        {Utility::ToAllDayHourMin, "ToAllDayHourMin", 0, ""},
        {Utility::ToAllDayHourMin, "ToAllDayHourMin", 3601, "1h1s"},
        {Utility::ToAllDayHourMin, "ToAllDayHourMin", 90061, "1d1h1m1s"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.fn(c.seconds), c.text) << c.name << " " << c.seconds;
    }
    // ToSampleDayHourMin returns a reference to a stored string, which does not fit the by-value
    // function pointer of the table above, so it has its own loop. It also differs at zero: "0s",
    // where ToAllDayHourMin gives an empty text.
    const std::pair<int32_t, const char*> sample[] = {{3600, "1h"}, {0, "0s"}, {90061, "1d1h1m1s"}, {86401, "1d1s"}};
    for (const auto& [seconds, text] : sample) {
        EXPECT_EQ(Utility::ToSampleDayHourMin(seconds), text) << seconds;
    }
}

// The order matters: the first two calls must run while the English words are in place, so that
// their formats and texts are stored before the words change.
TEST_F(UtilityCountdownTest, CachedFormatsKeepTheirFirstLanguageButTheDayFormatFollows) {
    EXPECT_EQ(Utility::ToDayHourMin(90061), "1d1h");
    // Kept as a reference, not a copy, because the address is compared later to show that the same
    // stored string comes back.
    const std::string& first = Utility::ToSampleDayHourMin(90061);
    EXPECT_EQ(first, "1d1h1m1s");

    // The new words are single letters unlike the old ones in the same place, so one compared text
    // shows which language each unit came from.
    texts_["global_day"] = "T";
    texts_["global_hours_short"] = "S";
    texts_["global_minutes_short"] = "F";
    texts_["global_seconds_short"] = "M";

    const std::string& again = Utility::ToSampleDayHourMin(90061);
    EXPECT_EQ(&again, &first) << "a repeated number of seconds returns the stored text";
    EXPECT_EQ(again, "1d1h1m1s");
    EXPECT_EQ(Utility::ToDayHourMin(90061), "1d1h") << "the composite format was built once";
    // 61 has not been asked of this function before, so no stored text exists and one is built
    // from the new minute and second words.
    EXPECT_EQ(Utility::ToSampleDayHourMin(61), "1F1M") << "a new number uses the current words";
    EXPECT_EQ(Utility::ToFestivalDHM(90061), "1T") << "the day format is rebuilt each time";
    EXPECT_EQ(Utility::ToDHM(61), "1F1M") << "ToDHM reads the words each time";
}

// Each boundary is tested on its own value: 86400 still counts as a day for
// GetCountDownDayStrMall2, and 86399 falls to "[H 23]". GetCountDownDayStrMall differs at the
// minute: 60 is already "soon", and 61 is the first value to show one. For the full form, 937230
// is 10 × 86400 + 20 × 3600 + 20 × 60 + 30.
TEST_F(UtilityCountdownTest, ShopCountdownsUseInclusiveLowerBounds) {
    struct Case {
        std::string (*fn)(int32_t);
        int32_t seconds;
        const char* text;
    } cases[] = {
        {Utility::GetCountDownDayStrMall2, 90000, "[D 1]"},
        {Utility::GetCountDownDayStrMall2, 86400, "[D 1]"},
        {Utility::GetCountDownDayStrMall2, 86399, "[H 23]"},
        {Utility::GetCountDownDayStrMall2, 7200, "[H 02]"},
        {Utility::GetCountDownDayStrMall2, 3600, "[H 01]"},
        {Utility::GetCountDownDayStrMall2, 125, "[M 02]"},
        {Utility::GetCountDownDayStrMall2, 60, "[M 01]"},
        {Utility::GetCountDownDayStrMall2, 30, "[S 30]"},
        {Utility::GetCountDownDayStrMall2, -5, "[S ]"},
        {Utility::GetCountDownDayStrMall, 90000, "[day 01 01]"},
        {Utility::GetCountDownDayStrMall, 86400, "[day 01 00]"},
        {Utility::GetCountDownDayStrMall, 3725, "[hour 01 02]"},
        {Utility::GetCountDownDayStrMall, 61, "[hour 00 01]"},
        {Utility::GetCountDownDayStrMall, 60, "soon"},
        {Utility::GetCountDownDayStr, 90061, "[01|01|01|01]"},
        {Utility::GetCountDownDayStr, 937230, "[10|20|20|30]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.fn(c.seconds), c.text) << c.seconds;
    }
}

TEST_F(UtilityCountdownTest, WholeCountdownBetweenDatesAndItsFailure) {
    const DateTime start(2024, 3, 1, 10, 0, 0, DateTimeKind::Utc);
    // The extra 0.9 seconds must vanish in both directions; rounding instead of cutting would show
    // 02 in the seconds slot.
    const DateTime later = start.AddSeconds(90061.9);
    EXPECT_EQ(Utility::GetCountDownDayStr(start, later), "[01|01|01|01]");
    EXPECT_EQ(Utility::GetCountDownDayStr(later, start), "[01|01|01|01]") << "either way round";

    // Four values fill slots 0 to 3, so {4} has no argument and the format fails. The same key was
    // already used above, which also shows that this format is not kept from the first call.
    texts_["HallStore_15"] = "[{0}|{4}]";
    EXPECT_EQ(Utility::GetCountDownDayStr(90061), "") << "a text that does not format gives empty";
    texts_["HallStore_24"] = "[{7}]";
    // 3725 seconds is less than a day, so the call reads HallStore_24, the text just broken; a
    // value of a day or more would read HallStore_22 and not throw.
    EXPECT_THROW((void)Utility::GetCountDownDayStrMall(3725), text::FormatError) << "the others pass it on";
}

}  // namespace
}  // namespace wendle::test
