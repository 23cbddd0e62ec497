// Names and classification of the battle modes and phases.
#include "battle/world/BattleTypes.h"

namespace wendle {

// The switch lists each enumerator and has no default label, so a compiler that warns about
// unhandled enumerators points here when a mode is added to the enum. The returned views refer to
// string literals and stay valid for the whole run of the program.
std::string_view ToString(EBattleGroupType mode) {
    switch (mode) {
        case EBattleGroupType::None:
            return "None";
        case EBattleGroupType::BattleGroupHonor:
            return "BattleGroupHonor";
        case EBattleGroupType::BattleGroupDungeons_0:
            return "BattleGroupDungeons_0";
        case EBattleGroupType::BattleGroupHeroEquip:
            return "BattleGroupHeroEquip";
        case EBattleGroupType::BattleGroupDungeons_1:
            return "BattleGroupDungeons_1";
        case EBattleGroupType::BattleHeroExperience:
            return "BattleHeroExperience";
        case EBattleGroupType::BattleGroupHeroArena:
            return "BattleGroupHeroArena";
        case EBattleGroupType::BattleGroupHeroArena1:
            return "BattleGroupHeroArena1";
        case EBattleGroupType::CampaignPVE:
            return "CampaignPVE";
        case EBattleGroupType::CampaignDefense:
            return "CampaignDefense";
        case EBattleGroupType::CampaignDefenseMulti:
            return "CampaignDefenseMulti";
        case EBattleGroupType::CampaignBoss:
            return "CampaignBoss";
        case EBattleGroupType::Playback:
            return "Playback";
        case EBattleGroupType::AlliancePK:
            return "AlliancePK";
        case EBattleGroupType::Exercise:
            return "Exercise";
        case EBattleGroupType::Guide:
            return "Guide";
        case EBattleGroupType::BattleGroupArena:
            return "BattleGroupArena";
        case EBattleGroupType::BattleGroupStraddleArena:
            return "BattleGroupStraddleArena";
        case EBattleGroupType::BattleGroupMiningWarfare:
            return "BattleGroupMiningWarfare";
        case EBattleGroupType::BattleGroupPolishDefense:
            return "BattleGroupPolishDefense";
        case EBattleGroupType::BattleGroupRevengeX:
            return "BattleGroupRevengeX";
        case EBattleGroupType::BattleGroupRevengeV:
            return "BattleGroupRevengeV";
        case EBattleGroupType::BattleGroupRevengeZ:
            return "BattleGroupRevengeZ";
        case EBattleGroupType::BattleGroupStraddlePVP:
            return "BattleGroupStraddlePVP";
        case EBattleGroupType::BattleGroupStraddleMiningWarfare:
            return "BattleGroupStraddleMiningWarfare";
        case EBattleGroupType::BattleGroupBandit:
            return "BattleGroupBandit";
        case EBattleGroupType::BattleGroupBoss:
            return "BattleGroupBoss";
        case EBattleGroupType::BattleGroupXmas:
            return "BattleGroupXmas";
        case EBattleGroupType::BattleGroupNewYear:
            return "BattleGroupNewYear";
        case EBattleGroupType::BattleGroupLaborDay:
            return "BattleGroupLaborDay";
        case EBattleGroupType::BattleGVG:
            return "BattleGVG";
    }
    // Reached by a number cast to the enum that matches no enumerator, such as 3. The enum has a
    // fixed underlying type, so holding such a value is well defined, and the caller gets an empty
    // name instead of an error.
    return "";
}

// Works as the mode overload does: one case for each phase, no default label, and views of string
// literals.
std::string_view ToString(BattlePhase phase) {
    switch (phase) {
        case BattlePhase::BeReady:
            return "BeReady";
        case BattlePhase::Observe:
            return "Observe";
        case BattlePhase::Fighting:
            return "Fighting";
        case BattlePhase::Over:
            return "Over";
        case BattlePhase::Exit:
            return "Exit";
    }
    // The phase values are not contiguous: 4 to 98 lie between Over and Exit and end up here.
    return "";
}

// These three modes are in neither IsPvp nor IsOffLine, so IsPve is true for them as well.
bool BattleModeExtension::IsDefense(EBattleGroupType mode) {
    return mode == EBattleGroupType::CampaignDefense || mode == EBattleGroupType::CampaignDefenseMulti ||
           mode == EBattleGroupType::BattleGroupPolishDefense;
}

// A strict subset of IsDefense: BattleGroupPolishDefense is the one mode that passes there and
// fails here. A mode added here belongs in IsDefense too, or the subset breaks.
bool BattleModeExtension::IsDefenseWithDeploy(EBattleGroupType mode) {
    return mode == EBattleGroupType::CampaignDefense || mode == EBattleGroupType::CampaignDefenseMulti;
}

// The default label makes this list opt-in: a new mode that is not added here counts as not PvP
// without any compiler warning, and IsPve then takes it unless IsOffLine lists it.
bool BattleModeExtension::IsPvp(EBattleGroupType mode) {
    switch (mode) {
        case EBattleGroupType::BattleGroupHonor:
        case EBattleGroupType::BattleGroupArena:
        case EBattleGroupType::BattleGroupStraddleArena:
        case EBattleGroupType::BattleGroupMiningWarfare:
        case EBattleGroupType::BattleGroupStraddlePVP:
        case EBattleGroupType::BattleGroupStraddleMiningWarfare:
        case EBattleGroupType::BattleGVG:
            return true;
        default:
            return false;
    }
}

// Forwards to IsPvp, so a mode added to that list is also recorded for replay.
bool BattleModeExtension::IsPlayback(EBattleGroupType mode) { return IsPvp(mode); }

// Shares no mode with IsPvp, which keeps the three classes PvP, offline and PvE disjoint.
bool BattleModeExtension::IsOffLine(EBattleGroupType mode) {
    return mode == EBattleGroupType::Playback || mode == EBattleGroupType::AlliancePK ||
           mode == EBattleGroupType::Exercise || mode == EBattleGroupType::Guide;
}

// Defined by exclusion, so None and unlisted numbers count as PvE too. For 51 both tests are false
// and the result is true; for 8888 IsOffLine is true and the result is false.
bool BattleModeExtension::IsPve(EBattleGroupType mode) { return !IsPvp(mode) && !IsOffLine(mode); }

}  // namespace wendle
