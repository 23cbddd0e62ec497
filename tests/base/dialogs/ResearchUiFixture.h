// The research dialogs' tests: the base UI fixture on the research scenario, with a battalion lab's researches in
// every state of the list and the rows the dialogs read.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/dialogs/BaseUiFixture.h"
#include "base/research/AcademyData.h"
#include "base/research/AcademyMgr.h"
#include "config/items/JCProp.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"

namespace wendle::test {

/// Logged in on "research-ui.json": the base centre and the battalion lab (kind 31, level 2), and the lab's
/// researches, by unit id:
/// - 310 at its top level 2;
/// - 311 level 1 of 3, upgradable for 100 r1; 314 level 1 of 3, upgradable for 5,100 r1 (100 more than owned);
/// - 313 level 1 of 3, its next step needs the lab at 5;
/// - 312 locked: it needs research 318 (of a kind no building hosts), which the player lacks; 317 locked: it
///   needs card 999;
/// - 315 unlockable (it needs research 313 at level 1), its step costs item 10002, which the player lacks;
/// - 316 level 1 of 3, running since 30 s before the server time, 60 s a step.
/// The defence lab (kind 12) is not owned; its research 320 needs it at level 1, 321 at level 2.
/// The super-weapon factory (kind 50, building id 50) at level 1: super weapon 330 at level 1 of 3, whose
/// attribute "attr_a" goes from 1 to 1.0005 (of 2) and "attr_b" from 2 to 3.5 over a maximum of 0; super weapon
/// 331 at its top level 2; super trap 340, not unlocked and without a super weapon row; super trap 341, not
/// unlocked, which needs the factory at level 2.
/// The mine factory (kind 5, building id 60) at level 1, room for 5 mine fields: fields 71 and 72 filled, 73
/// empty; the mine research 10000 at level 1 of 3, a mine taking 20 s, 100 r1 and 9,999 r6 (more than owned).
class ResearchUiTest : public BaseUiTest {
protected:
    static constexpr int64_t kLab = 31;          ///< the battalion lab's building id
    static constexpr int32_t kLabKind = 31;      ///< and its kind
    static constexpr int32_t kDefenceLab = 12;   ///< the kind the player does not own
    static constexpr int64_t kFactory50 = 50;    ///< the super-weapon factory's building id
    static constexpr int64_t kMineFactory = 60;  ///< the mine factory's building id

    void SetUp() override {
        if (scenario == "base-ui.json") {
            scenario = "research-ui.json";
        }
        moreBuildings = R"(,
            "31": {"id": 31, "model": 31, "costs": [{"time": 10}, {"time": 10}, {"time": 10}, {"time": 10},
                                                     {"time": 10}]},
            "12": {"id": 12, "model": 12, "costs": [{"time": 10}, {"time": 10}, {"time": 10}]},
            "50": {"id": 50, "model": 50, "costs": [{"time": 10}, {"time": 10}, {"time": 10}]},
            "505": {"id": 505, "model": 5, "capacity": [5, 10], "costs": [{"time": 10}, {"time": 10}, {"time": 10}]},
            "24": {"id": 24, "model": 24, "costs": [{"time": 10}]})";
        moreUnits =
            std::string(",") + Lab(310, 2, R"("upgradeCostR1": [10, 10])") + "," +
            Lab(311, 3, R"("upgradeCostR1": [100, 100, 100], "upgradeAcademyLevel": [1, 2, 2], "requires": 13)") + "," +
            Lab(312, 3, R"("upgradeCostR1": [10, 10, 10], "requires": 18)") + "," +
            Lab(313, 3, R"("upgradeCostR1": [10, 10, 10], "upgradeAcademyLevel": [1, 5, 5])") + "," +
            Lab(314, 3, R"("upgradeCostR1": [5100, 5100, 5100], "upgradeCostR2": [0, 7, 0])") + "," +
            Lab(315, 3, R"("upgradeCostR1": [10, 10, 10], "requires": 13, "upgradeItem": [[10002, 1]])") + "," +
            Lab(316, 3, R"("upgradeCostR1": [10, 10, 10])") + "," +
            Lab(317, 3, R"("upgradeCostR1": [10, 10, 10], "requires": 11, "requiresCard": 999)") + "," +
            Unit(320, 5, 1, R"("upgradeCostR1": [10], "upgradeAcademyLevel": [1])") + "," +
            Unit(321, 5, 1, R"("upgradeCostR1": [10], "upgradeAcademyLevel": [2])") + "," +
            Unit(318, 7, 1, R"("upgradeCostR1": [10])") + "," +
            Unit(
                330, 12, 3,
                R"("upgradeCostR1": [10, 10, 10], "upgradeAcademyLevel": [1, 1, 1], "productionCostR1": [7], "productionCostR2": [0])") +
            "," + Unit(331, 12, 2, R"("upgradeCostR1": [10, 10])") + "," +
            Unit(340, 13, 3, R"("upgradeCostR1": [10, 10, 10], "upgradeAcademyLevel": [1, 1, 1])") + "," +
            Unit(341, 13, 3, R"("upgradeCostR1": [10, 10, 10], "upgradeAcademyLevel": [2, 2, 2])") + "," +
            Unit(10000, 10000, 3,
                 R"("upgradeCostR1": [100, 100, 100], "productionCostR1": [100], "productionCostR2": [0],
                    "productionCostR6": [9999], "productionTime": [20])");
        AddRows<JCSuperWeapon>("super_weapon.json", R"({"super_weapon": {
            "330": {"id": 330, "attrKey1": "attr_a", "attrValue1": [1, 1.0005, 2], "attrStar1": 2,
                    "attrKey2": "attr_b", "attrValue2": [2, 3.5, 0], "attrStar2": -1},
            "331": {"id": 331, "attrKey1": "attr_a", "attrValue1": [1, 2]}}})");
        AddRows<JCProp>("prop.json", R"({"prop": {"999": {"id": 999}, "10002": {"id": 10002}}})");
        BaseUiTest::SetUp();
    }

    /// A unit row of `group` with `levels` research steps of 60 s and the members `extra` (a production time of 10 s
    /// unless they give one).
    static std::string Unit(int32_t id, int32_t group, int32_t levels, const std::string& extra) {
        std::string times;
        for (int32_t i = 0; i < levels; ++i) {
            times += std::string(i ? ", " : "") + "60";
        }
        const std::string n = std::to_string(id);
        return "\"" + n + "\": {\"id\": " + n + ", \"model\": " + n + ", \"group\": " + std::to_string(group) +
               ", \"upgradeTime\": [" + times + "], " +
               (extra.find("productionTime") == std::string::npos ? "\"productionTime\": [10], " : "") + extra + "}";
    }
    /// A research row of the battalion lab.
    static std::string Lab(int32_t id, int32_t levels, const std::string& extra) { return Unit(id, 2, levels, extra); }

    static std::shared_ptr<AcademyData> Owned(int32_t id) { return AcademyMgr::Instance()->GetAcademyData(id); }
    /// Ends the running research 316, so the lab is free.
    static void StopRunning() { Owned(316)->ServerData()->begin_upgrade = 0; }
    static PlayerInfo& Player() { return SelfPlayerInfo::Instance()->GetPlayerInfo(); }
};

}  // namespace wendle::test
