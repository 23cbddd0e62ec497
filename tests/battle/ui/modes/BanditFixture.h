// Test support of the bandit dialogs: the bandit, prop and shop tables, a player of alliance 77 logged in to the
// local server's bandit scenario, texts that name their keys, and helpers that read the dialogs' rows.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityMgr.h"
#include "alliance/AllianceMgr.h"
#include "base/BagMgr.h"
#include "battle/ui/BattleDialogs.h"
#include "config/items/JCProp.gen.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCFunction.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "config/tables/JCStageLevel.gen.h"
#include "engine/assets/Asset.h"
#include "engine/json/RecordMapper.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "guide/FunctionMgr.h"
#include "net/messages/PushMessages.gen.h"
#include "player/items/PropMgr.h"
#include "player/SelfPlayerInfo.h"
#include "player/StoreMgr.h"
#include "support/EchoTexts.h"
#include "support/ListRows.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakePlayerServices.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/FrameworkFixture.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::test {

// Bandit rows 1, 3 and 5 (ids that do not count from 1): the token of each, its hit points and its rewards.
inline constexpr const char* kBanditRows = R"({"bandit": {
  "1": {"id": 1, "max_player": 5, "hp": 4, "duration": 900, "quality": 2,
        "rare": [{"type": 1, "id": 4101, "number": 9}, {"type": 1, "id": 4102, "number": 1}],
        "rewardPreview": [{"type": 1, "id": 4102, "number": 1}],
        "rewardPreview2": [{"type": 1, "id": 4101, "number": 5}, {"type": 1, "id": 4102, "number": 1}],
        "rewardPreviewSingle1": [{"type": 1, "id": 4103, "number": 2}],
        "extraData": {"desc": "bandit_name_1", "itemid": "17101"}},
  "3": {"id": 3, "max_player": 5, "hp": 6, "duration": 1200, "quality": 3,
        "rewardPreview": [{"type": 1, "id": 4101, "number": 3}],
        "extraData": {"desc": "bandit_name_3", "itemid": "17102"}},
  "5": {"id": 5, "max_player": 5, "hp": 15, "duration": 1800, "quality": 4,
        "rare": [{"type": 1, "id": 4103, "number": 4}],
        "rewardPreview": [{"type": 1, "id": 4103, "number": 4}],
        "rewardPreview2": [{"type": 1, "id": 4103, "number": 4}, {"type": 1, "id": 4101, "number": 1}],
        "rewardPreviewSingle1": [{"type": 1, "id": 4103, "number": 4}],
        "extraData": {"desc": "bandit_name_5", "itemid": "17103"}}
}})";

// The chest pays one card a day for seven days; the tokens are plain props.
inline constexpr const char* kBanditPropRows = R"({"prop": {
  "17001": {"id": 17001, "type": 1, "daily_reward": [
    [{"type": 1, "id": 4101, "number": 1}], [{"type": 1, "id": 4102, "number": 1}],
    [{"type": 1, "id": 4103, "number": 1}], [{"type": 1, "id": 4101, "number": 2}],
    [{"type": 1, "id": 4102, "number": 2}], [{"type": 1, "id": 4103, "number": 2}],
    [{"type": 1, "id": 4101, "number": 3}]]},
  "17101": {"id": 17101, "type": 1}, "17102": {"id": 17102, "type": 1}, "17103": {"id": 17103, "type": 1},
  "4101": {"id": 4101, "type": 1}, "4102": {"id": 4102, "type": 1}, "4103": {"id": 4103, "type": 1}
}})";

// The chest sells once for 300 credits.
inline constexpr const char* kBanditShopRows = R"({"shop": {
  "5201": {"id": 5201, "group": 52, "cost": {"type": 61, "id": 0, "number": 300},
           "rewards": [{"type": 1, "id": 17001, "number": 1}], "quota_rule": [0, 1]}
}})";

class BanditTest : public FrameworkTest {
protected:
    static constexpr double kDt = 1.0 / 32;
    static constexpr int64_t kSelf = 10001;  ///< the logged-in player

    BanditTest() {
        texts.AnswerBridge();
        texts.texts = {{"bandit_tips5", "T:{0}/{1}"},
                       {"bandit_tips11", "T:{0} of {1}"},
                       {"bandit_tips9", "T:by {0}"},
                       {"limit_purchase_tip12", "T:{0} {1} for {2}"},
                       {"battlepass_login_text_6", "T:day {0}"}};
        RegisterBattleDialogs();
    }

    void SetUp() override {
        Add<JCBandit>(kBanditRows);
        Add<JCProp>(PropRows());
        Add<JCShop>(kBanditShopRows);
        Add<JCNormal>(R"({"normal": {"banditlimit": 5}})");
        BagMgr::Install();
        ASSERT_TRUE(net.Start("bandits.json"));
        net.Plug<PropMgr>();
        net.logins.push_back(StoreMgr::Instance()->PlugInto(GameConnector::Instance()->LoginSteps()));
        net.Plug<AllianceMgr>();
        ASSERT_TRUE(net.LogIn());
        alliance = AllianceMgr::Instance();
        // The alliance's pushes merge into its record: loaded first, as the hall does.
        alliance->UpdateAllianceData();
        ASSERT_TRUE(Pump([&] { return alliance->GetAllianceInfo() != nullptr; }));
    }
    void TearDown() override { BagMgrPort::Install(nullptr); }
    /// The prop table the managers read.
    [[nodiscard]] virtual std::string PropRows() const { return kBanditPropRows; }

    template <class T>
    static void Add(const std::string& rows) {
        JCManager::Instance()->AddConfig<T>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + std::string(T::kConfigKey) + ".json", JCManager::EncodeAsset(rows)));
    }

    /// Opens or closes the chest's sale (activity 2003).
    static void ChestSale(bool open) {
        if (!open) {
            ActivityMgr::Instance()->Clear();
            return;
        }
        auto row = eng::json::ParseRecord<JCActivityData>(R"({"id": 2003, "timeType": 0})");
        ASSERT_TRUE(row) << row.error();
        ASSERT_TRUE(ActivityMgr::Instance()->InitConfigFromServer({**row}));
    }

    /// Makes function `id` a jump to dialog `ui`.
    static void JumpTable(int32_t id, const std::string& ui) {
        auto table = eng::json::ParseRecord<JCFunction>(R"({"function":{"1":{"id":1,"extraData":{"funcID":")" +
                                                        std::to_string(id) + R"(","baseFuncID":"0","uiName":")" + ui +
                                                        R"("}}}})");
        ASSERT_TRUE(table) << table.error();
        std::shared_ptr<JCFunction> rows = *table;
        FunctionMgr::Instance()->SetTableSource([rows] { return rows; });
        ASSERT_TRUE(FunctionMgr::Instance()->IsFuncUnlock(id, false));  // the functions are built from the rows
    }

    /// Hands the alliance manager a push of `dirty` (the change set's JSON) as the connection would.
    static void AlliancePush(const std::string& dirty) {
        auto rsp = eng::json::ParseRecord<MsgNtfRspAlliance>(R"({"code":0,"data":{"dirty_data":)" + dirty + "}}");
        ASSERT_TRUE(rsp) << rsp.error();
        auto msg = std::make_shared<CSTcpMsg>();
        msg->Rsp = *rsp;
        CEventManager::FireEvent(EventSender{}, CMessageEvent::MsgNtfEventAlliance(msg));
    }

    void Run(double seconds) { h.RunFor(seconds, kDt); }
    bool Until(const std::function<bool()>& pred, int frames = 320) { return h.RunUntil(pred, frames, kDt); }
    bool Pump(const std::function<bool()>& until) { return net.Pump(until); }

    /// The row of `T` that `pick` chooses, brought into the list's viewport by dragging the list as a player would.
    /// Null (a test failure) when no drag brings it there.
    template <class T>
    T* ScrollToRow(ScrollViewFiller* svf, const std::function<bool(const T&)>& pick) {
        return wendle::test::ScrollToRow<T>(ui, svf, pick);
    }

    /// The sprite an image was last asked to show ("" without one).
    static std::string Sprite(const eng::Image* img) {
        const auto* ref = img ? img->GameObject().GetComponent<ImageRefHelper>() : nullptr;
        return ref ? ref->ResName() : std::string();
    }
    /// Steps a few rounds of traffic, so a dialog that just opened is drawn in front.
    void Settle() {
        int rounds = 0;
        net.Pump([&rounds] { return ++rounds > 10; });
    }
    /// The text of the tip on show ("" without one).
    static std::string Tip() { return UIPopupTips::tips(); }

    EchoTexts texts{"T:"};
    LocalServerLogin net{h};
    std::shared_ptr<FakeScreenLock> locks = InstallFake<FakeScreenLock>();
    eng::test::UiDriver ui{h};
    AllianceMgr* alliance = nullptr;
};

}  // namespace wendle::test
