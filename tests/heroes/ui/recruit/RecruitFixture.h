// Shared set-up of the recruitment page tests: the hero screen fixture against the local server, a bare host that
// attaches a page by class name as the recruitment dialog does, the draw tables, the texts the pages show, the
// host's draw report and the reward pop-up and lottery success seen by the tests.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/LotteryMgr.h"
#include "app/platform/PlatformBridge.h"
#include "base/buildings/BuildingMgr.h"
#include "config/items/JCProp.gen.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/app/LocalSettings.h"
#include "engine/ui/Button.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/HeroUiFixture.h"
#include "net/GameConnector.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/items/PropMgr.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIAttach.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UIPopupReward.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {

/// A host dialog with a page container that keeps the pages attached into it.
class RecruitTestHost final : public CGameUI {
public:
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MAIN_WINDOW; }
    void OnAttachUI(UIAttach* page) override { pages.push_back(page); }
    std::vector<eng::Ref<UIAttach>> pages;
};

// The standard rows: the free draw (3 uses, 10 min refill), the single draw (100 credits, 3 discounted draws at 50
// with a 1 h cool-down) and the three-draw (280 credits).
inline constexpr const char* kStandardRows = R"(
    "1": {"id": 1, "group": 1, "quotaRule": [1, 3, 0, 600], "cost": {"type": 61, "id": 0, "number": 0}},
    "2": {"id": 2, "group": 1, "quotaRule": [0, 0, 0, 0], "cost": {"type": 61, "id": 0, "number": 100},
          "discount": 50, "discountQuotaRule": [1, 3, 0, 3600]},
    "3": {"id": 3, "group": 1, "cost": {"type": 61, "id": 0, "number": 280}})";

// Hero 1023 fills bags; 6008 and 6010 are featured (fragments 16008 and 16010); 25301 and 25302 are the tickets.
inline constexpr const char* kRecruitHeroes = R"({"hero": {
    "1023": {"id": 1023, "quality": 2, "group": 6, "skill": 101, "starCosts": [{}]},
    "6008": {"id": 6008, "quality": 4, "group": 6, "skill": 701, "patch": 16008, "starCosts": [{}]},
    "6010": {"id": 6010, "quality": 3, "group": 6, "skill": 702, "patch": 16010, "starCosts": [{}]}}})";
inline constexpr const char* kRecruitProps = R"({"prop": {
    "16008": {"id": 16008, "type": 1, "heroId": 6008, "quality": 4},
    "16010": {"id": 16010, "type": 1, "heroId": 6010, "quality": 3},
    "20403": {"id": 20403, "type": 1, "quality": 3},
    "21303": {"id": 21303, "type": 1, "quality": 4},
    "25301": {"id": 25301, "type": 1, "quality": 2},
    "25302": {"id": 25302, "type": 1, "quality": 3}}})";

class RecruitTest : public HeroUiTest {
protected:
    RecruitTest() {
        setenv("TZ", "UTC", 1);
        tzset();
        texts.texts = {{"gacha_text_11", "today {0}"},
                       {"free_lottery_tip", "free {0}"},
                       {"buy_hero_tip1", "sale in {0}"},
                       {"system_tips_35", "used "},
                       {"hero_num_expand", "expand for {0}"}};
        // The draw report reaches the host only on a channel that asks for it.
        net.host->Respond("doGetDownloadChannelId", eng::HostResult::Ok("x,KE2"));
        PlatformBridge::ResetStatics();  // the login before the host was there kept no channel
        // The pages' area takes the screen's room below the host's widgets, as the recruitment dialog's does.
        eng::WidgetRow pages{"goPages", eng::WidgetKind::Go, {}};
        pages.area = true;
        DialogRegistry::Register<RecruitTestHost, CGameUI>("Test/RecruitTestHost", true, {pages});
    }

    /// Enters the lottery table of `rows` (members of its map) and the shop rows `shops` (members of its map besides
    /// row 501), and starts and logs in on `scenario`.
    void StartOn(const std::string& rows, const std::string& scenario = "hero-recruit.json",
                 const std::string& shops = "") {
        AddTable<JCHero>(kRecruitHeroes);
        AddTable<JCProp>(kRecruitProps);
        AddTable<JCShop>(R"({"shop": {
            "501": {"id": 501, "quota_rule": [1, 50, 0, 0], "cost": {"type": 61, "id": 0, "number": 100}})" +
                         (shops.empty() ? "" : "," + shops) + "}}");
        AddTable<JCLottery>(R"({"lottery": {)" + rows + "}}");
        LotteryMgr::Instance()->Clear();
        LotteryMgr::Instance()->InitConfig();
        ASSERT_TRUE(net.Start(scenario));
        net.Plug<BuildingMgr>();
        net.Plug<PropMgr>();
        net.Plug<HeroMgr>();
        ASSERT_TRUE(net.LogIn());
    }

    /// Attaches page `name` under a fresh host, as the recruitment dialog does, and waits for it.
    template <class T>
    T* Attach(const char* name) {
        host = Open<RecruitTestHost>();
        EXPECT_NE(host, nullptr);
        if (!host) {
            return nullptr;
        }
        mgr->AttachUI(name, host, host->GameObject().FindChild("goPages"));
        h.RunUntil([this] { return !host->pages.empty(); }, 10);
        return host->pages.empty() ? nullptr : dynamic_cast<T*>(host->pages.front().get());
    }

    /// Sets a player variable, as the server's push would.
    static void SetVar(const std::string& key, int32_t value, int64_t lastTime) {
        auto v = std::make_shared<CJsonVar>();
        v->value = value;
        v->last_time = lastTime;
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue(key, v);
    }
    static int64_t Now() { return Utility::GetServerTime(); }
    /// The draw reports the host was given (the local count of hero draws).
    static int ReportedDraws() { return eng::LocalSettings::Get().GetInt("_bHeroCnt_", 0); }
    static bool Waiting(const char* command) { return GameConnector::Instance()->Network().IsWaittingMsg(command); }
    static bool Interactable(const eng::Button* b) { return b && b->interactable(); }

    LocalServerLogin net{h};
    RecruitTestHost* host = nullptr;
    /// The lottery successes, the tutorial's interrupts and steps and the refresh events of the hero choice.
    EventTap<CEvent::LotterySuccess, CEvent::GuideInterrupt, CEvent::GuideTriggerNext, CEvent::UpdateHeroPreview,
             CEvent::UpdateMainHeroIcon>
        tap;
    [[nodiscard]] size_t Successes() const { return tap.Count<CEvent::LotterySuccess>(); }
};

}  // namespace wendle::test
