// ABTest: the legacy engine's feature switches, turned on by a list of switch names.
#pragma once

#include <string>
#include <utility>

namespace wendle {
class Data;
}  // namespace wendle

namespace wendle::legacy {

/// The names of the two switches of the alternative payment provider. They name a provider of
/// their own, so they are settings; an empty name matches no switch.
struct ABTestSettings {
    std::string altPaymentForcedSwitch;   ///< sets IsAltPaymentForced
    std::string altPaymentEnabledSwitch;  ///< sets IsAltPaymentEnabled
};

/// A row of named switches, all off when made. `Setup` turns on the switches a list names
/// (one name turns its switch off) and never turns off what an earlier list turned on.
class ABTest {
public:
    explicit ABTest(ABTestSettings settings = {}) : settings_(std::move(settings)) {}

    /// Turns on IsAIEnabled, IsVipInstantEnabled and IsInAppBillingV3Enabled.
    void InitVars();
    /// `InitVars`, then applies each text of the array `data` (null or empty: none) in order;
    /// names compare exactly, case included, and unknown names are ignored.
    void Setup(const Data* data);

    [[nodiscard]] const ABTestSettings& Settings() const { return settings_; }
    void SetSettings(ABTestSettings settings) { settings_ = std::move(settings); }

    bool IsPKDeployAll = false;               ///< "pkUnitsDeployedAll"
    bool IsAIEnabled = false;                 ///< set by InitVars; the units read it
    bool IsVipEnabled = false;                ///< "vip"
    bool IsNewHonorAlgorithmEnabled = false;  ///< "newHonor"
    bool IsPKLose = false;                    ///< "pkLosses"
    bool IsCreditExpEnabled = false;          ///< "creditexp"
    bool IsVipInstantEnabled = false;         ///< set by InitVars
    bool IsOresWarEnabled = false;            ///< "oreswar"
    bool IsPKEnabled = false;                 ///< "pk"
    bool IsInAppBillingV3Enabled = false;     ///< set by InitVars; "googlepayv2" turns it off
    bool IsSocialShareEnabled = false;        ///< "socialshare"
    bool IsDefenseLabEnabled = false;         ///< "defenselab"
    bool IsDefenseModeEnabled = false;        ///< "defense"
    bool IsTigerEnabled = false;              ///< "tiger"
    bool IsSmashEggsEnabled = false;          ///< "smasheggs"
    bool IsAltPaymentForced = false;          ///< payment goes through the alternative provider (a setting names it)
    bool IsAltPaymentEnabled = false;         ///< payment may go through the alternative provider (a setting names it)
    bool IsCpbEnabled = false;                ///< "cpb"
    bool IsReplayEnabled = false;             ///< "replay"
    bool IsGenorderEnabled = false;           ///< "genorder"
    bool IsHeroEnabled = false;               ///< "hero"
    bool IsShowStartpage = false;             ///< "startpage"
    bool IsRechargeDoubleEnabled = false;     ///< "rechargedouble"
    bool IsKamcordReplayEnabled = false;      ///< "kamcordreplay"

private:
    // Applies one switch name.
    void Apply(const std::string& name);

    ABTestSettings settings_;
};

}  // namespace wendle::legacy
