// The task dialogs' tests: the dialog framework over a login against the local server's tasks scenario, with a
// small quest table: four milestone tasks, four daily tasks and eight achievement groups, two of them done.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCShop.gen.h"
#include "engine/assets/Asset.h"
#include "guide/tutorial/GuideMgr.h"
#include "player/TaskMgr.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeDialogs.h"
#include "support/UiDriver.h"
#include "ui/framework/PopupFixture.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {

/// The scenario's quests (states as logged in).
struct TaskIds {
    static constexpr int32_t kTop1 = 901;       ///< milestone 1, claimed, awards 1000
    static constexpr int32_t kTop2 = 902;       ///< milestone 2, done, awards 1500
    static constexpr int32_t kTop3 = 903;       ///< milestone 3, running, awards 25000
    static constexpr int32_t kTop4 = 904;       ///< milestone 4, running at 60/100
    static constexpr int32_t kRunning = 501;    ///< quality 1, running, 5 activity points, jumps to hero recruitment
    static constexpr int32_t kDone = 502;       ///< quality 2, done, jumps to 3
    static constexpr int32_t kClaimed = 503;    ///< quality 3, claimed, a jump that is no number
    static constexpr int32_t kAchieved1 = 101;  ///< the first achievement group, done
    static constexpr int32_t kAchieved2 = 111;  ///< the second, done; the other six run
    static constexpr int32_t kSixth = 151;      ///< the sixth achievement group, running
    static constexpr int32_t kTopDone = 504;    ///< quality 4, done, linked to activity type 7, jumps to 3
};

/// Logged in on "tasks.json" with the quest rows loaded and the task lists built.
class TasksTest : public PopupTest, public TaskIds {
protected:
    static constexpr int64_t kServerTime = 1767600000;  // the scenario's "serverTime"

    void SetUp() override {
        AddRows<JCQuest>("quest.json", R"({"quest": {
            "901": {"id": 901, "groupId": 2, "progress": 100, "awards": [{"type": 1, "id": 1, "number": 1000}],
                    "extraData": {"subGroup": "9", "index": "1", "iconName": "top1"}},
            "902": {"id": 902, "groupId": 2, "progress": 100, "awards": [{"type": 1, "id": 1, "number": 1500}],
                    "extraData": {"subGroup": "9", "index": "2", "iconName": "top2"}},
            "903": {"id": 903, "groupId": 2, "progress": 100, "awards": [{"type": 1, "id": 1, "number": 25000}],
                    "extraData": {"subGroup": "9", "index": "3", "iconName": "top3"}},
            "904": {"id": 904, "groupId": 2, "progress": 100,
                    "awards": [{"type": 1, "id": 1, "number": 800}, {"type": 1, "id": 2, "number": 2500}],
                    "extraData": {"subGroup": "9", "index": "4", "iconName": "top4"}},
            "501": {"id": 501, "groupId": 2, "quality": 1, "progress": 10, "activeValue": 5,
                    "awards": [{"type": 1, "id": 1, "number": 20}, {"type": 1, "id": 2, "number": 30}],
                    "extraData": {"subGroup": "0", "iconName": "t501", "contentKey": "task_501", "gotoFunc": "11"}},
            "502": {"id": 502, "groupId": 2, "quality": 2, "progress": 10,
                    "awards": [{"type": 1, "id": 1, "number": 40}],
                    "extraData": {"subGroup": "0", "iconName": "t502", "gotoFunc": "3"}},
            "503": {"id": 503, "groupId": 2, "quality": 3, "progress": 10,
                    "awards": [{"type": 1, "id": 1, "number": 50}], "extraData": {"subGroup": "0", "gotoFunc": "x"}},
            "504": {"id": 504, "groupId": 2, "quality": 4, "progress": 10,
                    "awards": [{"type": 1, "id": 1, "number": 60}],
                    "extraData": {"subGroup": "0", "Activity": "7", "gotoFunc": "3"}},
            "101": {"id": 101, "groupId": 1, "progress": 10, "extraData": {"subGroup": "1", "index": "1"}},
            "111": {"id": 111, "groupId": 1, "progress": 10, "extraData": {"subGroup": "2", "index": "1"}},
            "121": {"id": 121, "groupId": 1, "progress": 10, "extraData": {"subGroup": "3", "index": "1"}},
            "131": {"id": 131, "groupId": 1, "progress": 10, "extraData": {"subGroup": "4", "index": "1"}},
            "141": {"id": 141, "groupId": 1, "progress": 10, "extraData": {"subGroup": "5", "index": "1"}},
            "151": {"id": 151, "groupId": 1, "progress": 10, "extraData": {"subGroup": "6", "index": "1"}},
            "161": {"id": 161, "groupId": 1, "progress": 10, "extraData": {"subGroup": "7", "index": "1"}},
            "171": {"id": 171, "groupId": 1, "progress": 10, "extraData": {"subGroup": "8", "index": "1"}}}})");
        DialogsPort::Install(dialogs);
        BagMgr::Install();
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the guide
        ASSERT_TRUE(net.Start("tasks.json"));
        ASSERT_TRUE(net.LogIn());
        Utility::SetServerTime(kServerTime);
        TaskMgr::Instance()->InitConfig();
    }
    void TearDown() override { DialogsPort::Install(nullptr); }

    template <class Table>
    static void AddRows(const char* file, const std::string& rows) {
        JCManager::Instance()->AddConfig<Table>(
            std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + file, JCManager::EncodeAsset(rows)));
    }

    LocalServerLogin net{h};
    eng::test::UiDriver ui{h};
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
};

}  // namespace wendle::test
