// Test support for the festival screens: the festival's activity configs, its quest rows and the local server.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/events/festival/UIFestivalDialog.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCShop.gen.h"
#include "engine/assets/Asset.h"
#include "guide/tutorial/GuideMgr.h"
#include "player/TaskMgr.h"
#include "support/EngineHarness.h"
#include "support/LocalServerLogin.h"

namespace wendle::test {

/// The sign-in days 1-7 (ids not in day order), and three activity tasks, one with a jump target.
inline constexpr const char* kFestivalQuests = R"({"quest": {
    "2011001": {"id": 2011001, "groupId": 20110, "progress": 1, "awards": [{"type": 1, "id": 1, "number": 10}],
                "extraData": {"subGroup": "110001", "index": "4"}},
    "2011002": {"id": 2011002, "groupId": 20110, "progress": 1, "awards": [{"type": 1, "id": 1, "number": 20}],
                "extraData": {"subGroup": "110002", "index": "2"}},
    "2011003": {"id": 2011003, "groupId": 20110, "progress": 1, "awards": [{"type": 1, "id": 1, "number": 30}],
                "extraData": {"subGroup": "110003", "index": "1"}},
    "2011004": {"id": 2011004, "groupId": 20110, "progress": 1, "awards": [{"type": 1, "id": 1, "number": 40}],
                "extraData": {"subGroup": "110004", "index": "7"}},
    "2011005": {"id": 2011005, "groupId": 20110, "progress": 1, "awards": [{"type": 1, "id": 1, "number": 50}],
                "extraData": {"subGroup": "110005", "index": "3"}},
    "2011006": {"id": 2011006, "groupId": 20110, "progress": 1, "awards": [{"type": 1, "id": 1, "number": 60}],
                "extraData": {"subGroup": "110006", "index": "6"}},
    "2011007": {"id": 2011007, "groupId": 20110, "progress": 1, "awards": [{"type": 1, "id": 1, "number": 70}],
                "extraData": {"subGroup": "110007", "index": "5"}},
    "2010001": {"id": 2010001, "groupId": 20100, "progress": 3, "awards": [{"type": 1, "id": 1, "number": 5}],
                "extraData": {"subGroup": "100001", "index": "1", "gotoFunc": "10030"}},
    "2010002": {"id": 2010002, "groupId": 20100, "progress": 3,
                "awards": [{"type": 1, "id": 1, "number": 5}, {"type": 1, "id": 2, "number": 6}],
                "extraData": {"subGroup": "100002", "index": "1", "gotoFunc": "10030"}},
    "2010003": {"id": 2010003, "groupId": 20100, "progress": 3, "awards": [],
                "extraData": {"subGroup": "100003", "index": "1"}}}})";

// Base for the festival dialog's tests. SetUp registers the quest table, starts the server session
// and logs in, then initialises the tasks, and sets the activity configs last. A derived SetUp
// must therefore add its own tables and managers before calling this one, and change the activity
// configs after it.
class FestivalTest : public ActivitiesUiTest {
protected:
    void SetUp() override {
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the tutorial
        JCManager::Instance()->AddConfig<JCQuest>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + std::string(JCQuest::kConfigKey) + ".json",
            JCManager::EncodeAsset(kFestivalQuests)));
        ASSERT_TRUE(net.Start("road-festival.json"));
        ASSERT_TRUE(net.LogIn());
        // Runs once the quest table is registered and the login is done, because the tasks combine
        // the table's rows with the player's progress.
        TaskMgr::Instance()->InitConfig();
        SetConfigs(Configs());
    }

    /// A festival row of (function type, activity type).
    static JCActivityData Festival(int32_t id, int32_t funcType, int32_t actType) {
        // The id also makes the name distinct. Festival(1103, 1, 20100) gives activity type 20100,
        // name "fest_1103" and function {1, 20100}.
        JCActivityData c = Config(id, actType, 10080, "fest_" + std::to_string(id));
        c.function = {funcType, actType};
        c.extraData->type = "10011";
        c.delayEndTime = 1440;
        return c;
    }
    /// The five tabs' rows without tab 3's, and the shop's.
    static std::vector<JCActivityData> Configs() {
        // Rows 1103 and 1105 share the number 20100 and differ in the function type: with 1 it is
        // the quest group of the task page, with 2 the shop group of the gift page. The order
        // matters as well, since the gift and buff tests replace the row at index 1.
        return {Festival(1101, 1, 20110), Festival(1102, 9, 1), Festival(1103, 1, 20100), Festival(1105, 2, 20100),
                Festival(1106, 2, 20150)};
    }

    // Looked up anew on each call, and null when the manager returns null or a dialog of another
    // class.
    UIFestivalDialog* Dialog() { return dynamic_cast<UIFestivalDialog*>(mgr->Get("UIFestivalDialog")); }
    // Returns null when the dialog did not show in time, so tests must assert on the result. It
    // also serves to show a hidden dialog again.
    UIFestivalDialog* Open() {
        mgr->OpenUI("UIFestivalDialog", nullptr, false);
        Until([this] { return Dialog() && Dialog()->IsShow(); }, 20);
        Run(0.1);
        // Checked again after the extra 0.1 seconds, so a dialog that vanished in the meantime is
        // not handed out.
        return Dialog() && Dialog()->IsShow() ? Dialog() : nullptr;
    }

    // CST-8 means eight hours ahead of UTC in POSIX notation. The zone is set before SetUp runs,
    // so the period texts don't depend on the machine.
    eng::test::ScopedTimeZone tz{"CST-8"};
    // Built from the base fixture's h, which exists by then because base members are constructed
    // first.
    LocalServerLogin net{h};
};

}  // namespace wendle::test
