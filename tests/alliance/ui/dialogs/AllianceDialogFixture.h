// Shared set-up of the alliance's small dialogs: the player 10001, a rank-4 officer of alliance 900, logged in
// against the local server's alliance-dialogs scenario with the alliance's record loaded; the unit kinds 301 (foot),
// 302 (vehicle) and 303 (air), each taking 15 places but the air kind's 2, and the home base's buildings.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/AllianceMgr.h"
#include "alliance/ui/AllianceUiFixture.h"
#include "base/buildings/BuildingMgr.h"
#include "base/units/UnitMgr.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/assets/Asset.h"
#include "support/PopupMessages.h"
#include "ui/framework/EMessageTipsStyle.h"

namespace wendle::test {

/// The bunker (type 22) and the radio tower (type 28), which takes 60 places of reinforcements.
inline constexpr const char* kBuildingRows = R"({"building": {
    "22": {"id": 22, "model": 22, "capacity": [3], "costs": [{"time": 10}]},
    "28": {"id": 28, "model": 28, "storage": [60], "costs": [{"time": 10}]}
}})";
/// Three levels each; the foot and vehicle kinds take 15 places.
inline constexpr const char* kUnitRows = R"({"unit": {
    "301": {"id": 301, "group": 1, "storage": 15, "upgradeTime": [1, 1, 1]},
    "302": {"id": 302, "group": 2, "storage": 15, "upgradeTime": [1, 1, 1]},
    "303": {"id": 303, "group": 3, "storage": 2, "upgradeTime": [1, 1, 1]}
}})";

class AllianceDialogTest : public AllianceUiTest {
protected:
    static constexpr int64_t kOwn = 900;  ///< the player's alliance

    [[nodiscard]] const char* Scenario() const override { return "alliance-dialogs.json"; }

    void SetUp() override {
        JCManager::Instance()->AddConfig<JCBuilding>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + "building.json", JCManager::EncodeAsset(BuildingRows())));
        JCManager::Instance()->AddConfig<JCUnit>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + "unit.json", JCManager::EncodeAsset(kUnitRows)));
        AddTables();
        ASSERT_TRUE(net.Start(Scenario()));
        net.Plug<AllianceMgr>();
        net.Plug<BuildingMgr>();
        net.Plug<UnitMgr>();
        ASSERT_TRUE(net.LogIn());
        InstallDialogPort();
        AllianceMgr::Instance()->UpdateAllianceData();
        ASSERT_TRUE(Wait([] {
            return AllianceMgr::Instance()->GetAllianceInfo() &&
                   !GameConnector::Instance()->Network().IsWaittingMsg("union.GetUnionInfo") &&
                   !GameConnector::Instance()->Network().IsWaittingMsg("union.GetMemberGift");
        }));
    }

    /// The building table entered before the login.
    [[nodiscard]] virtual const char* BuildingRows() const { return kBuildingRows; }
    /// Config tables entered before the login.
    virtual void AddTables() {}

    /// Whether a message of `text` in `style` is shown or queued.
    static bool MessageShown(const std::string& text, EMessageTipsStyle style = EMessageTipsStyle::NORMAL) {
        for (const auto& [t, s] : PopupMessages()) {
            if (t == text && s == style) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace wendle::test
