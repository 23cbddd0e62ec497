// The production bar: its binding, the unit, soldier, mine and research refreshes, the buffed
// elapsed time, the once-a-second refresh and the tip it hides while shown.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/map/BaseMapBuildData.h"
#include "base/MapBuffMgr.h"
#include "base/ui/BuildingProduceBar.h"
#include "base/ui/BuildingTip.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "OverlayHolder.h"
#include "player/SelfPlayerInfo.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/shared/SlgUnitMgrPort.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

using Closes = EventTap<CEvent::CloseMapSceneChildUI>;
using PType = BuildingProduceBar::ProduceType;
// Server time in whole seconds that the fixture sets before a test body runs. Start times below
// are counted back from kAt, one second later, because that is when a bar first refreshes.
constexpr int64_t kNow = 1'700'000'000;
// The server time of a bar's first refresh: the server clock runs with the frames.
constexpr int64_t kAt = kNow + 1;

// Encodes the JSON text as a config asset and registers it as the table of type Table. In the
// calls here the top-level key matches the stem of the file name, so a new table needs both names
// in step.
template <class Table>
void AddRows(const char* file, const std::string& rows) {
    JCManager::Instance()->AddConfig<Table>(
        std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + file, JCManager::EncodeAsset(rows)));
}

// The harness is a member, so it is up before the constructor body sets the clock and adds rows. A
// test that needs mines or a buff logs them in itself through Mines or TimeGoesBuff.
class BuildingProduceBarTest : public ::testing::Test {
protected:
    BuildingProduceBarTest() {
        // Set again by tests that move the clock. A start time of kAt - 20 is kNow - 19, so a bar
        // that refreshed at kNow rather than kAt would count 19 s and not 20.
        Utility::SetServerTime(kNow);
        // A base unit of 100 s, and the mine line whose one mine takes 100 s to fill.
        AddRows<JCUnit>("unit.json", R"({"unit": {
            "301": {"id": 301, "model": 301, "group": 1, "productionTime": [100]},
            "10000": {"id": 10000, "model": 10000, "productionTime": [100]}}})");
    }

    // A bar with its layout fields, as the overlay's template gives it.
    static BuildingProduceBar* MakeBar() {
        // The three widgets are assigned by hand, since the component is added to a bare object
        // here. They are children of the bar's own object and must be in place before the first
        // refresh writes to them.
        eng::SceneObject* go = eng::SceneObject::Create("produce");
        auto* bar = go->AddComponent<BuildingProduceBar>();
        bar->_imgFill = eng::SceneObject::Create("_imgFill", go)->AddComponent<eng::Image>();
        bar->_txtTime = eng::SceneObject::Create("_txtTime", go)->AddComponent<eng::Text>();
        bar->_icon = eng::SceneObject::Create("_icon", go)->AddComponent<eng::Image>();
        return bar;
    }
    // A factory at speed rate 0.2 whose queue head (unit 301) started `ago` seconds before the
    // first refresh.
    static std::shared_ptr<BaseMapBuildData> Factory(int64_t ago) {
        // BuildingRecord hands back the server record and the config row through these pointers,
        // so the queue and the rate can be filled in after the record is made.
        std::shared_ptr<CJsonBuilding> svr;
        std::shared_ptr<JCBuildingData> cfg;
        auto record = BuildingRecord(1, BUILDING_TYPE::BUILDING_INFANTRY_FACTORY, &svr, &cfg);
        // The rate is taken off the unit's time: 100 s x (1 - 0.2) = 80 s. The progress figures in
        // the unit tests rest on these 80 s.
        cfg->speedRate = {0.2};
        auto slot = std::make_shared<CJsonBuildingUnitData>();
        slot->type = 301;
        slot->lev = 1;
        slot->number = 1;
        svr->buildingUnitList = std::make_shared<std::vector<std::shared_ptr<CJsonBuildingUnitData>>>(1, slot);
        // Counting back from kAt makes exactly `ago` seconds have passed at the first refresh,
        // whose server time is one second past kNow.
        svr->start_produce_time = kAt - ago;
        return record;
    }
    // Logs the buff manager in owning a unit-production time-goes buff of multiple 2 from `start`.
    static void TimeGoesBuff(int64_t start) {
        // The row's id 12 must match the id of the owned buff below, which is also its key in the
        // player's map.
        AddRows<JCNonCombatBuff>("non_combat_buff.json",
                                 R"({"non_combat_buff": {"12": {"id": 12, "buff_type": 4, "buff_args": [2, 2]}}})");
        auto login = std::make_shared<MsgRspLogin>();
        login->data = std::make_shared<MsgRspLogin::Data>();
        login->data->player = std::make_shared<CJsonPlayer>();
        auto r = std::make_shared<CJsonMapBuff>();
        r->id = 12;
        r->start = start;
        // The end lies an hour past kNow, far beyond the few seconds a test runs, so the buff
        // cannot lapse in the middle of a count.
        r->expire = kNow + 3600;
        login->data->player->buffs[12] = r;
        MapBuffMgr::Instance()->InitByLogin(login);
    }
    // Logs the building manager in owning mines (id, seconds since filling began at the first
    // refresh; 0: not filling).
    void Mines(const std::vector<std::pair<int64_t, int64_t>>& mines) {
        // Registered ahead of the login, so that type 24 of the mine records below has a row to
        // match.
        AddRows<JCBuilding>("building.json", R"({"building": {"24": {"id": 24, "model": 24, "costs": [{}]}}})");
        player->user = std::make_shared<CJsonUser>();
        player->base2 = std::make_shared<CJsonBase>();
        // SelfPlayerInfo and the login message share this one player object, so a mine added to
        // its map below is seen through both.
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = player;
        for (auto [id, ago] : mines) {
            auto r = std::make_shared<CJsonBuilding>();
            r->id = id;
            r->type = 24;
            r->level = 1;
            // An `ago` of 0 stands for "not filling" and is stored as a zero start time, so a mine
            // that began exactly at kAt cannot be asked for here.
            r->start_produce_time = ago > 0 ? kAt - ago : 0;
            player->building[id] = r;
        }
        auto login = std::make_shared<MsgRspLogin>();
        login->data = std::make_shared<MsgRspLogin::Data>();
        login->data->player = player;
        BuildingMgr::Instance()->InitByLogin(login);
    }
    // Runs one second of frame time: the bar's first refresh.
    void Second() { h.Frame(1.0); }

    // Declared first, so it is built before the player and destroyed after it.
    eng::test::EngineHarness h;
    std::shared_ptr<CJsonPlayer> player = std::make_shared<CJsonPlayer>();
};

TEST_F(BuildingProduceBarTest, TheHeadUnitShowsItsProgressAfterTheBuildingsSpeedRate) {
    auto factory = Factory(20);
    auto* bar = MakeBar();
    bar->Initialize(factory.get());
    bar->RefreshQueue(PType::Unit);
    EXPECT_EQ(bar->PType(), PType::Unit);
    // Binding raises this flag but leaves the widgets as they were. The numbers appear with the
    // refresh that the next full second brings.
    EXPECT_TRUE(bar->_startUpdate);
    Second();
    // 80 s of work after the 0.2 rate, 20 s done.
    EXPECT_FLOAT_EQ(bar->_imgFill->fillAmount(), 0.25f);
    EXPECT_EQ(bar->_txtTime->text(), Utility::ToDHM(60));
    // The picture is requested through a helper component on the icon's object, so the name can be
    // checked without loading an image. Id and model of the row are both 301, so this does not
    // tell which of them the name is built from.
    const auto* icon = bar->_icon->GetComponent<ImageRefHelper>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->ResName(), "uniticon_301");
    // The bar was given the record as a raw pointer, and the local owner goes at the end of the
    // body, so the bar lets go of it first.
    bar->UnInitialize();
}

// Three outcomes can be told apart here. Ignoring the buff would leave 80 - 30 = 50 s, doubling
// the whole 30 s would leave 20 s, and doubling from the buff's start leaves 30 s.
TEST_F(BuildingProduceBarTest, ATimeGoesBuffCountsDoubleOnlyFromItsStart) {
    TimeGoesBuff(kAt - 20);  // began 10 s after the head unit
    auto factory = Factory(30);
    auto* bar = MakeBar();
    bar->Initialize(factory.get());
    bar->RefreshQueue(PType::Unit);
    Second();
    // Elapsed 10 + 2 x 20 = 50 of 80 s.
    EXPECT_EQ(bar->_txtTime->text(), Utility::ToDHM(30));
    // 1 - 30/80 = 0.625, so the fill follows the buffed time just as the text does.
    EXPECT_FLOAT_EQ(bar->_imgFill->fillAmount(), 1 - 30.0f / 80.0f);
    bar->UnInitialize();
}

// Frames of 0.6 s make the second frame cross the one-second mark. The outcome is the same whether
// the timer drops the spare 0.2 s or carries it over, since 0.2 + 0.6 is still below one second.
TEST_F(BuildingProduceBarTest, TheBarRefreshesOncePerSecondOfFrameTime) {
    auto factory = Factory(20);
    auto* bar = MakeBar();
    bar->Initialize(factory.get());
    bar->RefreshQueue(PType::Unit);
    h.Frame(0.6);
    EXPECT_EQ(bar->_txtTime->text(), "") << "binding does not refresh, nor does a frame before the second";
    h.Frame(0.6);
    EXPECT_EQ(bar->_txtTime->text(), Utility::ToDHM(60)) << "20 s of 80 done at the refresh";
    // The clock jumps without a refresh, so a stale text can be told from a new one. At the next
    // refresh it reads kNow + 11.2, which is 30 whole seconds after the start at kNow - 19 and
    // leaves 50 of 80.
    Utility::SetServerTime(kNow + 10);
    h.Frame(0.6);
    EXPECT_EQ(bar->_txtTime->text(), Utility::ToDHM(60)) << "0.6 s since the refresh";
    h.Frame(0.6);
    EXPECT_EQ(bar->_txtTime->text(), Utility::ToDHM(50)) << "30 s done";
    bar->UnInitialize();
}

// A mine takes 100 s, so seconds gone turn into time left: 40 gone leaves 60, 80 gone leaves 20.
// The first case therefore picks mine 7 although 5 has the lower id.
TEST_F(BuildingProduceBarTest, OfTheFillingMinesTheLeastTimeWinsAndOnATieTheLowerId) {
    struct Case {
        const char* what;
        std::vector<std::pair<int64_t, int64_t>> mines;
        int64_t shown;
    };
    const Case cases[] = {
        {"least time", {{5, 40}, {7, 80}}, 7},
        {"tie", {{7, 40}, {5, 40}}, 5},
        {"a filled or idle mine is skipped", {{5, 0}, {7, 100}, {9, 30}}, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case ran the clock on by a second, while the start times are again counted
        // from kAt.
        Utility::SetServerTime(kNow);
        Mines(c.mines);
        std::shared_ptr<CJsonBuilding> svr;
        // The bar hangs on the mine factory, not on a mine. The mines it lists are those of the
        // login that Mines just made.
        auto mineFactory = BuildingRecord(2, BUILDING_TYPE::BUILDING_MINE_FACTORY, &svr);
        auto* bar = MakeBar();
        bar->Initialize(mineFactory.get());
        bar->RefreshQueue(PType::Mine);
        // Without this guard an empty list would pass the loop below unseen. The strict comparison
        // also rules out one mine being listed twice.
        ASSERT_FALSE(bar->_mineList.empty());
        for (size_t i = 1; i < bar->_mineList.size(); ++i) {
            EXPECT_LT(bar->_mineList[i - 1]->BuildingId(), bar->_mineList[i]->BuildingId());
        }
        Second();
        const auto mine = bar->FirstProducingMine();
        ASSERT_NE(mine, nullptr);
        EXPECT_EQ(mine->BuildingId(), c.shown);
        // Worked back from the winning mine: for mine 7 with 80 s gone, the text shows 20 s and
        // the fill is 0.8. No speed rate enters, and the text uses a different formatter from the
        // unit queue's.
        const int64_t ago = kAt - mine->ServerData()->start_produce_time;
        EXPECT_EQ(bar->_txtTime->text(), Utility::ToDayHourMin(static_cast<int32_t>(100 - ago)));
        EXPECT_FLOAT_EQ(bar->_imgFill->fillAmount(), static_cast<float>(ago) / 100.0f);
        bar->UnInitialize();
        // Mines writes into the fixture's one player by id, so a mine from this case would stay
        // for the next one unless that case happened to list the same id.
        player->building.clear();
    }
}

// A building with nothing to do is still a valid holder. Binding accepts it, and the missing job
// is found at the first refresh, unlike a holder without a building, which closes the bar during
// RefreshQueue.
TEST_F(BuildingProduceBarTest, EachKindClosesTheBarWhenItsJobIsGone) {
    struct Case {
        const char* what;
        PType type;
    };
    const Case cases[] = {
        {"empty unit queue", PType::Unit},
        {"no soldier queue time", PType::SlgUnit},
        {"no mine filling", PType::Mine},
        {"no research", PType::Academy},
        {"no world-map research", PType::SlgAcademy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so the counts start from zero.
        Closes closes;
        // The same kind of building serves the five cases; what selects the job looked for is the
        // type passed to RefreshQueue.
        auto idle = BuildingRecord(3, BUILDING_TYPE::BUILDING_INFANTRY_FACTORY);
        auto* bar = MakeBar();
        bar->Initialize(idle.get());
        bar->RefreshQueue(c.type);
        EXPECT_EQ(closes.Size(), 0u) << "binding closes nothing";
        Second();
        ASSERT_EQ(closes.Size(), 1u);
        // The bar asks to be closed by an event that carries itself. It is not torn down by that,
        // so the test still has to call UnInitialize.
        EXPECT_EQ(closes.Of<CEvent::CloseMapSceneChildUI>()[0].ui.get(), bar);
        EXPECT_FALSE(bar->_startUpdate);
        bar->UnInitialize();
    }
}

// A world-map research manager holding one research whose time left the test sets.
class OneResearch final : public SlgAcademyMgrPort {
public:
    // 200 s needed with 150 s left means a quarter done. The test changes this field directly, and
    // the change shows at the next read.
    SlgAcademyView research{.TypeId = 7, .upgrading = true, .researchRemainTime = 150, .researchNeedTime = 200};
    [[nodiscard]] std::optional<SlgAcademyView> GetAcademyData(int32_t id) override {
        // Any other id finds nothing, so a bar that asked for the wrong research would close and
        // not count down. The view is returned by value.
        return id == research.TypeId ? std::optional(research) : std::nullopt;
    }
    // Ignores its argument and returns the research even when it is no longer upgrading, so
    // leaving out finished ones is up to the caller.
    [[nodiscard]] std::vector<SlgAcademyView> GetAcademyDatas(int32_t) override { return {research}; }
};

TEST_F(BuildingProduceBarTest, AWorldMapResearchCountsDownFromTheManagerAndClosesWhenDone) {
    auto port = std::make_shared<OneResearch>();
    SlgAcademyMgrPort::Install(port);
    Closes closes;
    auto lab = BuildingRecord(4, BUILDING_TYPE::BUILDING_BATTAL_LAB);
    auto* bar = MakeBar();
    bar->Initialize(lab.get());
    bar->RefreshQueue(PType::SlgAcademy);
    // One entry comes from the list call at binding time; the refreshes after it have to look the
    // research up again.
    ASSERT_EQ(bar->_slgAcademyList.size(), 1u);
    Second();
    EXPECT_EQ(bar->_txtTime->text(), Utility::ToDHM(150));
    EXPECT_FLOAT_EQ(bar->_imgFill->fillAmount(), 0.25f);
    // The gathered list is a copy: the next refresh must read the manager's time, not the copy's.
    port->research.researchRemainTime = 50;
    Second();
    EXPECT_EQ(bar->_txtTime->text(), Utility::ToDHM(50));
    EXPECT_FLOAT_EQ(bar->_imgFill->fillAmount(), 0.75f);
    EXPECT_EQ(closes.Size(), 0u);
    // The time left is still 50 s here, so it is the flag and not a count of zero that ends the
    // research.
    port->research.upgrading = false;
    Second();
    EXPECT_EQ(closes.Size(), 1u) << "a finished research closes the bar";
    bar->UnInitialize();
    // Install is static and would keep the port beyond this test. The case of no world-map
    // research above expects to find none.
    SlgAcademyMgrPort::Install(nullptr);
}

// Two holders lack the building data in different ways: one is a building record that was never
// filled in, the other is no building record at all. Both must close the bar inside RefreshQueue,
// with no frame in between.
TEST_F(BuildingProduceBarTest, AHolderWithoutABuildingClosesTheBarAtOnce) {
    Closes closes;
    auto bare = std::make_shared<BaseMapBuildData>();
    OverlayHolder unit;
    for (IMapUICtrl* holder : std::vector<IMapUICtrl*>{bare.get(), &unit}) {
        auto* bar = MakeBar();
        bar->Initialize(holder);
        // The tap spans both holders, so the count is taken just before the call and compared with
        // one more.
        const size_t before = closes.Size();
        bar->RefreshQueue(PType::Unit);
        EXPECT_EQ(closes.Size(), before + 1);
        EXPECT_FALSE(bar->_startUpdate);
        bar->UnInitialize();
    }
}

// Tip and bar share one holder, and the test never introduces them to each other. Hiding follows
// from RefreshQueue and showing from CloseUI, both at once and without a frame.
TEST_F(BuildingProduceBarTest, TheTipIsHiddenWhileTheBarShowsAndBackAfterItCloses) {
    auto factory = Factory(20);
    eng::SceneObject* tipGo = eng::SceneObject::Create("tip");
    auto* tip = tipGo->AddComponent<BuildingTip>();
    tip->Initialize(factory.get());
    ASSERT_TRUE(tipGo->ActiveSelf());
    auto* bar = MakeBar();
    bar->Initialize(factory.get());
    bar->RefreshQueue(PType::Unit);
    EXPECT_FALSE(tipGo->ActiveSelf());
    bar->CloseUI();
    EXPECT_TRUE(tipGo->ActiveSelf());
    // Both overlays hang on the same local record, so both are detached before it goes.
    bar->UnInitialize();
    tip->UnInitialize();
}

}  // namespace
}  // namespace wendle::test
