// The feature switches: all off when made, the start-up set, each switch name, exact matching and the provider
// switches' names.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/legacy/Data.h"
#include "legacy/ABTest.h"
#include "legacy/LegacyTestSupport.h"

namespace wendle::legacy::test {
namespace {

// Nearly every test builds a switch set, passes Setup an array of names and compares the complete
// list of switches that are on. kAll gives each switch a fixed index, On turns a set into the
// indexes that are on, and IndexOf leads from a member pointer back to its index. kStartUp is the
// baseline that Setup turns on whatever the names say, so expected lists grow from it. On walks
// kAll from the front, so an expected list has to be in ascending index order to compare equal.
class ABTestTest : public LegacyTest {};

// Every switch, in declaration order.
constexpr bool ABTest::*kAll[] = {
    &ABTest::IsPKDeployAll,
    &ABTest::IsAIEnabled,
    &ABTest::IsVipEnabled,
    &ABTest::IsNewHonorAlgorithmEnabled,
    &ABTest::IsPKLose,
    &ABTest::IsCreditExpEnabled,
    &ABTest::IsVipInstantEnabled,
    &ABTest::IsOresWarEnabled,
    &ABTest::IsPKEnabled,
    &ABTest::IsInAppBillingV3Enabled,
    &ABTest::IsSocialShareEnabled,
    &ABTest::IsDefenseLabEnabled,
    &ABTest::IsDefenseModeEnabled,
    &ABTest::IsTigerEnabled,
    &ABTest::IsSmashEggsEnabled,
    &ABTest::IsAltPaymentForced,
    &ABTest::IsAltPaymentEnabled,
    &ABTest::IsCpbEnabled,
    &ABTest::IsReplayEnabled,
    &ABTest::IsGenorderEnabled,
    &ABTest::IsHeroEnabled,
    &ABTest::IsShowStartpage,
    &ABTest::IsRechargeDoubleEnabled,
    &ABTest::IsKamcordReplayEnabled,
};

// The switches that are on, as indexes into kAll.
std::vector<size_t> On(const ABTest& ab) {
    std::vector<size_t> on;
    for (size_t i = 0; i < std::size(kAll); ++i) {
        if (ab.*kAll[i]) {
            on.push_back(i);
        }
    }
    return on;
}

// A flag that kAll lacks gives 24, one past the last index. On never yields that number, so an
// expected list holding it cannot match.
size_t IndexOf(bool ABTest::*flag) {
    for (size_t i = 0; i < std::size(kAll); ++i) {
        if (kAll[i] == flag) {
            return i;
        }
    }
    return std::size(kAll);
}

// The caller owns the array. In Setup(Names(...).get()) the temporary lives to the end of the full
// expression, so it outlasts the call but nothing after it.
std::unique_ptr<Data> Names(const std::vector<std::string>& names) {
    auto array = std::make_unique<Data>(DATA_TYPE::Type_Array);
    for (const std::string& n : names) {
        array->add("", n);
    }
    return array;
}

// Holds the indexes 1, 6 and 9, already ascending as On reports them. kAll is constexpr and
// therefore ready before this initialiser runs.
const std::vector<size_t> kStartUp = {IndexOf(&ABTest::IsAIEnabled), IndexOf(&ABTest::IsVipInstantEnabled),
                                      IndexOf(&ABTest::IsInAppBillingV3Enabled)};

TEST_F(ABTestTest, AFreshSetHasEverySwitchOff) {
    // On sees only what kAll lists, so a switch added to ABTest has to be added to the table by
    // hand and this count raised with it.
    EXPECT_EQ(std::size(kAll), 24u);
    EXPECT_TRUE(On(ABTest{}).empty());
}

TEST_F(ABTestTest, SetupWithoutNamesTurnsOnExactlyTheStartUpSwitches) {
    {
        ABTest ab;
        ab.Setup(nullptr);
        EXPECT_EQ(On(ab), kStartUp) << "null";
    }
    {
        ABTest ab;
        ab.Setup(Names({}).get());
        EXPECT_EQ(On(ab), kStartUp) << "an empty array";
    }
}

TEST_F(ABTestTest, EachNameSetsItsSwitch) {
    // `value` is the state the name leaves its switch in. "googlepayv2" is the one case that turns
    // a switch off, and it is a switch of the start-up set.
    struct Case {
        const char* name;
        bool ABTest::*flag;
        bool value;
    } cases[] = {
        {"pkUnitsDeployedAll", &ABTest::IsPKDeployAll, true},
        {"vip", &ABTest::IsVipEnabled, true},
        {"newHonor", &ABTest::IsNewHonorAlgorithmEnabled, true},
        {"pkLosses", &ABTest::IsPKLose, true},
        {"creditexp", &ABTest::IsCreditExpEnabled, true},
        {"oreswar", &ABTest::IsOresWarEnabled, true},
        {"pk", &ABTest::IsPKEnabled, true},
        {"googlepayv2", &ABTest::IsInAppBillingV3Enabled, false},
        {"socialshare", &ABTest::IsSocialShareEnabled, true},
        {"defenselab", &ABTest::IsDefenseLabEnabled, true},
        {"defense", &ABTest::IsDefenseModeEnabled, true},
        {"tiger", &ABTest::IsTigerEnabled, true},
        {"smasheggs", &ABTest::IsSmashEggsEnabled, true},
        {"cpb", &ABTest::IsCpbEnabled, true},
        {"replay", &ABTest::IsReplayEnabled, true},
        {"genorder", &ABTest::IsGenorderEnabled, true},
        {"hero", &ABTest::IsHeroEnabled, true},
        {"startpage", &ABTest::IsShowStartpage, true},
        {"rechargedouble", &ABTest::IsRechargeDoubleEnabled, true},
        {"kamcordreplay", &ABTest::IsKamcordReplayEnabled, true},
    };
    for (const Case& c : cases) {
        ABTest ab;
        ab.Setup(Names({c.name}).get());
        std::vector<size_t> want = kStartUp;
        // Erasing first keeps a start-up switch from being listed twice and covers the false case:
        // "googlepayv2" leaves {1, 6}. For "pk", index 8 is appended to {1, 6, 9} and the sort
        // gives {1, 6, 8, 9}.
        std::erase(want, IndexOf(c.flag));
        if (c.value) {
            want.push_back(IndexOf(c.flag));
        }
        std::sort(want.begin(), want.end());
        EXPECT_EQ(On(ab), want) << c.name;
    }
}

TEST_F(ABTestTest, NamesCompareExactlyAndALaterShorterListTurnsNothingOff) {
    ABTest ab;
    ab.Setup(Names({"pk", "googlepayv2", "PK"}).get());
    EXPECT_TRUE(ab.IsPKEnabled);
    EXPECT_FALSE(ab.IsInAppBillingV3Enabled);
    EXPECT_EQ(On(ab), (std::vector<size_t>{IndexOf(&ABTest::IsAIEnabled), IndexOf(&ABTest::IsVipInstantEnabled),
                                           IndexOf(&ABTest::IsPKEnabled)}))
        << "\"PK\" is no switch name";

    ab.Setup(Names({"vip", "tiger", "hero"}).get());
    // Setup adds to what is already on: tiger and hero stay from the call before, pk from the
    // first. The effect of "googlepayv2" does not last, because this list no longer names it.
    ab.Setup(Names({"vip"}).get());
    EXPECT_TRUE(ab.IsTigerEnabled);
    EXPECT_TRUE(ab.IsHeroEnabled);
    EXPECT_TRUE(ab.IsPKEnabled);
    EXPECT_TRUE(ab.IsInAppBillingV3Enabled) << "the start-up set comes back with every Setup";
}

TEST_F(ABTestTest, TheProviderSwitchesAnswerTheNamesTheSettingsGive) {
    ABTest plain;
    plain.Setup(Names({"", "altpay"}).get());
    EXPECT_EQ(On(plain), kStartUp) << "without names in the settings no text sets them, the empty one included";

    // The first name belongs to the forced switch and the second to the enabled one, so
    // "providerAllowed" alone must leave the forced switch off.
    ABTest ab({"providerForced", "providerAllowed"});
    ab.Setup(Names({"providerAllowed"}).get());
    EXPECT_FALSE(ab.IsAltPaymentForced);
    EXPECT_TRUE(ab.IsAltPaymentEnabled);
    ab.SetSettings({"other", ""});
    ab.Setup(Names({"other", "providerForced"}).get());
    EXPECT_TRUE(ab.IsAltPaymentForced);
}

}  // namespace
}  // namespace wendle::legacy::test
