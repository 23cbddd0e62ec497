// ABTest: the switch names and what each sets.
#include "legacy/ABTest.h"

#include <string_view>

#include "config/legacy/Data.h"

namespace wendle::legacy {
namespace {

// A switch name and the value it gives its switch.
struct SwitchName {
    std::string_view name;
    // A pointer to member, so one table serves every ABTest object; Apply combines it with its own
    // object.
    bool ABTest::*flag;
    // False for "googlepayv2" alone, whose switch InitVars turns on beforehand.
    bool value;
};

constexpr SwitchName kSwitches[] = {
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

}  // namespace

// Sets three switches and leaves the others as they are.
void ABTest::InitVars() {
    IsAIEnabled = true;
    IsVipInstantEnabled = true;
    IsInAppBillingV3Enabled = true;
}

void ABTest::Setup(const Data* data) {
    // Must come before the names are applied: run afterwards, it would undo "googlepayv2". It also
    // runs for a null or empty list.
    InitVars();
    if (!data || data->count() < 1) {
        return;
    }
    for (int32_t i = 0; i < data->count(); ++i) {
        Apply(data->getString(i));
    }
}

void ABTest::Apply(const std::string& name) {
    for (const SwitchName& s : kSwitches) {
        if (name == s.name) {
            // For "vip" this sets IsVipEnabled to true. The return means a settings name equal to
            // a table name has no effect.
            this->*s.flag = s.value;
            return;
        }
    }
    // Both settings are empty by default, so without the test for empty an empty text in the list
    // would force the alternative payment. If both settings hold the same name, just the forced
    // switch is set.
    if (!name.empty() && name == settings_.altPaymentForcedSwitch) {
        IsAltPaymentForced = true;
    } else if (!name.empty() && name == settings_.altPaymentEnabledSwitch) {
        IsAltPaymentEnabled = true;
    }
}

}  // namespace wendle::legacy
