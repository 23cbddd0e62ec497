// The march set-up dialog against the local server in the season's battle phase: the march button sends the filled
// request with its fields in order and the dialog is gone at once; a support march leaves without its heroes.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/AssetsLoader.h"
#include "app/CCoroutineEngine.h"
#include "app/CObjectManager.h"
#include "app/Global.h"
#include "app/ports/FeatureGatePorts.h"
#include "base/soldiers/SlgUnitMgr.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "engine/app/Screen.h"
#include "engine/json/RecordMapper.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/UIHeroBagItemData.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/records/WorldMapRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "support/EchoTexts.h"
#include "support/EventTap.h"
#include "support/UiDriver.h"
#include "ui/framework/CUIManager.h"
#include "util/time/UtilityTime.h"
#include "worldmap/grid/SLGMainMgr.h"
#include "worldmap/info/SlgPathInfoManager.h"
#include "worldmap/ui/march/MarchContext.h"
#include "worldmap/ui/march/UISlgGoOutModel.h"
#include "worldmap/ui/march/UISlgGoOutTo.h"
#include "worldmap/ui/WorldMapDialogs.h"
#include "worldmap/WorldMapFixture.h"
#include "worldmap/WorldMapServerFixture.h"

namespace wendle::test {
namespace {

// The battle phase runs from minute 60 to minute 180 of the season.
constexpr const char* kSchedule = R"({"slg_time":{"1":{"1":{"id":1,"group":1,"type":2,"open_time":[[60,120]]}}}})";
// Both kinds have the same type and power and differ in level, so the order in the request, 203
// before 201, shows the higher level being taken first.
constexpr const char* kSoldiers = R"({"slg_soldier": {
    "201": {"id": 201, "type": 2, "level": 1, "capactiy": 2, "power": 10},
    "203": {"id": 203, "type": 2, "level": 2, "capactiy": 2, "power": 10}}})";
constexpr const char* kName = "UISlgGoOutTo";

// Runs the real dialog against the local server: the march button's request goes over the
// connection, and the test compares the body that was sent. The season, the soldiers and the march
// limit are set up so that each opening fills a full march of 10.
class GoOutToServerTest : public WorldMapServerFixture {
protected:
    GoOutToServerTest() {
        RegisterWorldMapDialogs();
        texts.AnswerBridge();
        eng::Screen::Get().width = 1920;
        eng::Screen::Get().height = 1080;
        Global::asset_loader_plus() = objs.CreateSingleT<AssetsLoader>();
        Global::coroutine() = objs.CreateSingleT<CCoroutineEngine>();
        // `mgr` is a bare pointer for the tests' use; the manager itself is held by the shared
        // pointer given to `Global::ui_mgr()`.
        std::shared_ptr<CUIManager> m = objs.CreateSingleT<CUIManager>();
        Global::ui_mgr() = m;
        mgr = m.get();
        mgr->StartTimer();
    }
    // These steps use `ASSERT_TRUE`, which returns from the function and so cannot stand in a
    // constructor. Tables and the feature port are in place before the login, and the map manager
    // is plugged in before it too.
    void SetUp() override {
        EnterOpenSeason();
        AddJsonTable<JCSlgTime>(kSchedule);
        AddJsonTable<JCSlgSoldier>(kSoldiers);
        FunctionMgrPort::Install(feature);
        ASSERT_TRUE(net.Start("worldmarch.json"));
        net.Plug<SLGMainMgr>();
        ASSERT_TRUE(net.LogIn());
        // 3601 seconds is one second past minute 60, so the season has just entered its battle
        // phase. Outside that phase the march would be refused instead of sent.
        activities->season->startTime = Utility::GetServerTime() - 3601;
        ASSERT_TRUE(AwaitOwnState(MapCells::Painted));
        // Soldiers of two kinds and a march of at most 10.
        auto login = eng::json::ParseRecord<MsgRspLogin>(
            R"({"code":0,"data":{"player":{"player_id":10001,"soldier":{"201":{"type":201,"lev":1,"number":30},)"
            R"("203":{"type":203,"lev":2,"number":6}}}}})");
        ASSERT_TRUE(login) << login.error();
        // Overwrites the soldiers from the server's login with known ones: six of 203 and thirty
        // of 201, more than a march can hold.
        SlgUnitMgr::Instance()->InitByLogin(*login);
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->base2->building_attr.InsertOrAssign(3, 10);
    }
    void TearDown() override {
        // The port is global, so it is taken out here; otherwise this test's feature object would
        // still answer in the next one.
        FunctionMgrPort::Install(nullptr);
        WorldMapServerFixture::TearDown();
    }
    // Steps up to 320 frames of 1/64 second, which is 5 seconds, and returns whether the condition
    // was met.
    bool Until(const std::function<bool()>& pred) { return h.RunUntil(pred, 320, 1.0 / 64); }
    // A request as the map would hand it to the dialog: the target is complete and the soldiers
    // are still empty. The hero id 9 must not turn up in the sent body.
    static std::shared_ptr<SlgReqMarchData> Creep() {
        auto req = std::make_shared<SlgReqMarchData>();
        req->player_id = 10001;
        req->point = std::make_shared<Pos>(Pos{253, 254});
        req->target_id = 7;
        req->marchType = static_cast<int32_t>(PathType::Monster);
        req->targetType = 4;
        req->targetSubType = 1201;
        req->mult = 2;
        req->hero_ids = {9};  // replaced by the dialog's choice
        return req;
    }
    // Null if the dialog does not show in time, so callers assert the result.
    UISlgGoOutTo* Open(const std::shared_ptr<SlgReqMarchData>& req) {
        mgr->OpenUI(kName, MarchContext(req), false);
        Until([&] { return Shown() != nullptr; });
        return Shown();
    }
    // Null as well when the dialog still exists but is hidden.
    [[nodiscard]] UISlgGoOutTo* Shown() const {
        auto* ui = dynamic_cast<UISlgGoOutTo*>(mgr->Get(kName));
        return ui && ui->IsShow() ? ui : nullptr;
    }

    class MapFeature final : public FunctionMgrPort {
    public:
        // Unlocks the world map's function and nothing else.
        bool IsFuncUnlock(int32_t funcID, bool) override { return funcID == SLGMainMgr::kSlgFunc; }
    };

    CObjectManager objs;
    CUIManager* mgr = nullptr;
    EchoTexts texts{"T:"};
    eng::test::UiDriver ui{h};
    std::shared_ptr<MapFeature> feature = std::make_shared<MapFeature>();
};

TEST_F(GoOutToServerTest, TheMarchButtonSendsTheFilledRequestInOrderAndTheDialogIsGoneAtOnce) {
    // `body` is compared as text, so the order of the fields counts as much as their values.
    struct Case {
        bool isSuoHero;
        const char* body;
    };
    const std::vector<Case> cases = {
        {false, R"({"hero_ids":[501],"player_id":10001,"point":{"x":253,"y":254},"soldier":[{"number":6,"type":203},)"
                R"({"number":4,"type":201}],"target_id":7,"marchType":5,"targetType":4,"marchDelayTime":0,)"
                R"("assembleMarchLineId":0,"targetSubType":1201,"mult":2})"},
        {true, R"({"hero_ids":[],"player_id":10001,"point":{"x":253,"y":254},"soldier":[{"number":6,"type":203},)"
               R"({"number":4,"type":201}],"target_id":7,"marchType":5,"targetType":4,"marchDelayTime":0,)"
               R"("assembleMarchLineId":0,"targetSubType":1201,"mult":2})"},
    };
    // Both cases run on one connection. Sent requests add up, so case `i` waits for a count of `i
    // + 1` and reads the body at index `i`.
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].isSuoHero ? "support march" : "attack");
        EventTap<CEvent::SlgMarchSuccess> tap;
        auto req = Creep();
        req->isSuoHero = cases[i].isSuoHero;
        UISlgGoOutTo* dialog = Open(req);
        ASSERT_NE(dialog, nullptr);
        // A hero picked for slot 0, then the refill it brings.
        auto chosen = std::make_shared<UISlgGoOutModel::EquipSlots>();
        auto hero = std::make_shared<BagSelectHeroData>();
        hero->bagData = std::make_shared<UIHeroBagItemData>(501, true);
        chosen->InsertOrAssign(0, hero);
        // The dialog learns of a hero choice through this event, as slot number to hero. It is
        // fired in both cases, and the model holds one hero in both.
        CEventManager::FireEvent(EventSender(), CEvent::SlgMarchHeroSelect(chosen));
        ASSERT_EQ(dialog->Model()->SelectHeroIds().size(), 1u);
        // Six of 203 and four of 201 make the 10; those are the two soldier entries in the
        // expected body.
        ASSERT_EQ(dialog->Model()->GoOutSoldierCnt(), 10) << "at the limit";
        ASSERT_TRUE(ui.Click("UISlgGoOutTo/goRight/_btnGoOut"));
        // No frame runs between the click and this check, so the close cannot depend on the
        // server's answer.
        EXPECT_EQ(Shown(), nullptr) << "closed before any answer";
        ASSERT_TRUE(net.Pump([&] { return net.Sent("game.slgMarch") == i + 1; }));
        // In the support case the model still holds hero 501 but `hero_ids` is empty: the heroes
        // are left out while the request is put together, not when they are chosen.
        EXPECT_EQ(net.Body("game.slgMarch", i), cases[i].body);
        // Closing after a send sets the flag again, and the second case needs that to have its
        // march filled on opening.
        EXPECT_TRUE(UISlgGoOutTo::FirstOpen());
        // Waits for the answer, so that it cannot arrive in the middle of the next case.
        ASSERT_TRUE(Answered("game.slgMarch"));
    }
}

}  // namespace
}  // namespace wendle::test
