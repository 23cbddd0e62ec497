// The academy against the in-process local server: the catalogue and the owned research from the
// login, the unlock conditions with their tips, the timers, names and sort keys, the three
// requests and the research pushes.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/HallMainState.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/HeldTexts.h"
#include "base/research/AcademyData.h"
#include "base/research/ResearchServer.h"
#include "base/units/UnitData.h"
#include "config/legacy/BUILDING_TYPE.gen.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/design/Fsm.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/EventTap.h"
#include "ui/framework/EMessageTipsStyle.h"

namespace wendle::test {
namespace {

using BT = BUILDING_TYPE;

// These tests start from the research login, where 301 is owned at level 1 with a step running and
// 10000 is owned at level 2. They meet research items by three routes: GetAcademyData for owned
// ones, GetOnceAcademyData also for types the player does not own, and Catalogued for the entry in
// a building kind's list. The owned item and the catalogue entry are separate objects that share
// one server record, which is why a push has to show in both. Requests and pushes run through
// Pump, while timers are tested by moving the server clock.
class AcademyServerTest : public ResearchServerTest {
protected:
    /// Logs the buff manager in owning one time-multiple buff of `type` and `multiple` that
    /// starts at `start`.
    static void TimeBuff(int32_t type, int32_t multiple, int64_t start) {
        // TimeBuff(2, 2, t) gives the row {"id":1,"buff_type":2,"buff_args":[2,2]}; its id matches
        // the player's buff record built below.
        const std::string row = R"({"non_combat_buff":{"1":{"id":1,"buff_type":)" + std::to_string(type) +
                                R"(,"buff_args":[2,)" + std::to_string(multiple) + "]}}}";
        // The row is registered before InitByLogin, so that the buff record with id 1 can find it.
        JCManager::Instance()->AddConfig<JCNonCombatBuff>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + "non_combat_buff.json", JCManager::EncodeAsset(row)));
        // A login built by hand that fills in nothing but the buffs. It goes straight to the buff
        // manager, so the academy and building managers keep what the real login gave them.
        auto login = std::make_shared<MsgRspLogin>();
        login->data = std::make_shared<MsgRspLogin::Data>();
        login->data->player = std::make_shared<CJsonPlayer>();
        auto r = std::make_shared<CJsonMapBuff>();
        r->id = 1;
        r->start = start;
        // Ten hours, far beyond the 400 s by which the timer test moves the clock, so the buff
        // does not run out during a test.
        r->expire = start + 36000;
        login->data->player->buffs[1] = r;
        MapBuffMgr::Instance()->InitByLogin(login);
    }

    // Null means either that the kind has no list or that the list lacks this type. The result is
    // the catalogue's own item and not a copy.
    std::shared_ptr<AcademyData> Catalogued(BT kind, int32_t typeId) const {
        const auto* list = academies->GetAcademyDatas(static_cast<int32_t>(kind));
        if (!list) {
            return nullptr;
        }
        for (const auto& item : *list) {
            if (item->TypeId() == typeId) {
                return item;
            }
        }
        return nullptr;
    }
};

TEST_F(AcademyServerTest, TheLoginBuildsTheCatalogueByHostAndTheOwnedResearch) {
    struct Case {
        BT kind;
        std::vector<int32_t> ids;
    };
    // The ids are expected in ascending order and not by the rows' `order`: 305 has order 1 but
    // follows 301 with order 3. Groups 4 and -1 share the BUILDING_MAX_INDEX list.
    const Case cases[] = {
        {BT::BUILDING_INFANTRY_TRAINDINGCAMP, {301, 305, 306, 312, 350}},
        {BT::BUILDING_BATTAL_LAB, {302}},
        {BT::BUILDING_DEFENCE_LAB, {320}},
        {BT::BUILDING_MAX_INDEX, {330, 340}},
        {BT::BUILDING_MINE_FACTORY, {10000}},
    };
    for (const Case& c : cases) {
        const auto* list = academies->GetAcademyDatas(static_cast<int32_t>(c.kind));
        ASSERT_NE(list, nullptr) << static_cast<int32_t>(c.kind);
        std::vector<int32_t> ids;
        for (const auto& item : *list) {
            ids.push_back(item->TypeId());
        }
        // Comparing whole vectors checks the sequence and the count too, so an additional row
        // would fail just as a missing one would.
        EXPECT_EQ(ids, c.ids) << "kind " << static_cast<int32_t>(c.kind) << ": blocked row 360 left out";
    }
    // A kind without research rows gives null, not an empty list, so callers must test the
    // pointer.
    EXPECT_EQ(academies->GetAcademyDatas(static_cast<int32_t>(BT::BUILDING_SUPERWEAPON_FACTORY)), nullptr);

    EXPECT_EQ(academies->OwnAcademies().size(), 2u) << "type 399 has no row";
    EXPECT_EQ(academies->GetAcademyLevel(301), 1);
    EXPECT_EQ(academies->GetAcademyLevel(10000), 2);
    // Research the player does not own reads as level 0 rather than as an error.
    EXPECT_EQ(academies->GetAcademyLevel(302), 0);
    // 301 is the one owned research in group 1, so the group's level is its level.
    EXPECT_EQ(academies->GetOwnAcademyGroupLevel(1), 1);
    EXPECT_EQ(Catalogued(BT::BUILDING_INFANTRY_TRAINDINGCAMP, 301)->ServerData(),
              academies->GetAcademyData(301)->ServerData())
        << "the catalogue item shares the owned record";
    // Same record, different item: data written to the record shows through both, but anything an
    // item keeps for itself does not.
    EXPECT_NE(academies->GetAcademyData(301), Catalogued(BT::BUILDING_INFANTRY_TRAINDINGCAMP, 301));
    // The step takes 600 s and 100 s have passed, so it is still running at the fixture's time.
    EXPECT_TRUE(academies->CheckIsResearching(static_cast<int32_t>(BT::BUILDING_INFANTRY_TRAINDINGCAMP)))
        << "301 started 100 s ago";
    // Here 31 is a building id, that of the camp, and not the battle lab's type 31, whose kind is
    // idle on the next line.
    EXPECT_TRUE(buildings->GetBuilding(31)->IsResearching());
    EXPECT_FALSE(academies->CheckIsResearching(static_cast<int32_t>(BT::BUILDING_BATTAL_LAB)));

    struct Host {
        int32_t group;
        int32_t kind;
    };
    // Several groups share a host: 2 and 3 go to 31, 12 and 13 to 50. The unknown group 77 falls
    // back to 201.
    for (const Host& g : {Host{-1, 201}, Host{1, 26}, Host{2, 31}, Host{3, 31}, Host{4, 201}, Host{5, 12}, Host{12, 50},
                          Host{13, 50}, Host{10000, 5}, Host{77, 201}}) {
        EXPECT_EQ(AcademyMgr::GetBuildingTypeByAcademyType(g.group), g.kind) << "group " << g.group;
    }
    // The fallback without a row is 26, the host of group 1, and differs from the 201 of an
    // unknown group.
    EXPECT_EQ(AcademyData(0, nullptr, nullptr).BelongBuildingType(), 26) << "an item without row";
}

TEST_F(AcademyServerTest, PriorResearchAndEliteReplacementComeFromTheRow) {
    auto needsPrior = academies->GetOnceAcademyData(306);
    auto prior = needsPrior->GetCondAcademy();
    ASSERT_NE(prior, nullptr);
    EXPECT_EQ(prior->TypeId(), 305) << "requires 5 names research 305";
    EXPECT_EQ(prior->Level(), 1) << "requiresLevel 0 counts as 1";
    // 306 and 312 both name 5 in `requires`, but 306 has requiresLevel 0 and 312 has 12; the first
    // counts as a plain prior condition, the second as an elite form that replaces 305.
    EXPECT_FALSE(needsPrior->IsEliteUnit());
    EXPECT_EQ(needsPrior->GetEliteReplaceUnit(), 0);

    auto elite = academies->GetOnceAcademyData(312);
    EXPECT_TRUE(elite->IsEliteUnit());
    EXPECT_EQ(elite->GetEliteReplaceUnit(), 305);
    ASSERT_NE(elite->GetEliteReplaceUnitData(), nullptr);
    EXPECT_EQ(elite->GetEliteReplaceUnitData()->TypeID(), 305);
    // The required level comes from the row unchanged when it is not 0.
    EXPECT_EQ(elite->GetCondAcademy()->Level(), 12);

    EXPECT_EQ(academies->GetAcademyData(301)->GetCondAcademy(), nullptr) << "level 1: no prior condition";
}

TEST_F(AcademyServerTest, EachConditionShowsItsTip) {
    // The templates are short and distinct so that the order of the parts shows: "{0}:{1}" with
    // building26_name and btn_upgrade becomes "Camp:Upgrade". Research 305 is named by the key
    // unit5_name.
    HeldTexts texts({{"building26_name", "Camp"},
                     {"unit5_name", "Rifles"},
                     {"btn_upgrade", "Upgrade"},
                     {"unlocking_action_label", "Unlock"},
                     {"unlock_unit_tip1", "{0}:{1}"},
                     {"enable_unlock_txt2", "first {0}"},
                     {"unlock_card_err_lv", "{0} to {1}"},
                     {"unlock_card_err_no", "no card"},
                     {"building31_name", "Lab"},
                     {"unlock_is_busy_tip", "{0} busy"}});
    // Reads the tips afresh at every use, so back() is the latest one and size() the total so far.
    const auto tips = [&] { return dialogs->Of("tips"); };

    // The camp is at level 3; 301 at level 1 needs 3 (passes), at level 2 needs 9.
    auto owned = academies->GetAcademyData(301);
    EXPECT_TRUE(owned->CheckCondBuilding(true));
    // upgradeAcademyLevel is [1, 3, 9] and is read at the item's current level, so level 2 picks 9
    // against the camp's 3.
    owned->SetLevel(2);
    EXPECT_FALSE(owned->CheckCondBuilding(true));
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_EQ(tips()[0].texts[0], "Camp:Upgrade");
    // CanUpgrade meets the same failed condition but opens no tip; the total at the end of the
    // test depends on that.
    EXPECT_FALSE(owned->CanUpgrade());
    // Put back so that the rest of the test sees 301 as the login left it.
    owned->SetLevel(1);

    // The player has no battle lab: a step that needs level 1 passes; one that needs 2 tips "unlock".
    auto tanks = academies->GetOnceAcademyData(302);
    struct Case {
        int32_t need;
        bool passes;
    };
    for (const Case c : {Case{1, true}, Case{2, false}}) {
        // Row 302 has no upgradeAcademyLevel, so one is written straight into it. The item is at
        // level 0 and reads the first entry.
        tanks->LocalCfg()->upgradeAcademyLevel = {c.need};
        EXPECT_EQ(tanks->CheckCondBuilding(true), c.passes) << "need " << c.need;
    }
    EXPECT_EQ(tips().back().texts[0], "Lab:Unlock");

    auto needsPrior = academies->GetOnceAcademyData(306);
    // 306 wants 305 at level 1, which gives the "first {0}" text; 312 below wants level 12, which
    // gives "{0} to {1}" with the level.
    EXPECT_FALSE(needsPrior->CheckCondAcademy(true));
    EXPECT_EQ(tips().back().texts[0], "first Rifles");
    auto elite = academies->GetOnceAcademyData(312);
    EXPECT_FALSE(elite->CheckCondAcademy(true));
    EXPECT_EQ(tips().back().texts[0], "Rifles to 12");

    auto card = academies->GetOnceAcademyData(350);
    // Row 350 requires card 7001, which the player's bag does not hold.
    EXPECT_FALSE(card->CheckCondProp(true));
    EXPECT_EQ(tips().back().texts[0], "no card");
    EXPECT_FALSE(card->CanUnlock());

    // 301 is researching, so the camp kind is busy.
    auto other = academies->GetOnceAcademyData(305);
    // The sense is reversed from the CheckCond methods: true here means busy, which blocks the
    // start, and it is the true result that opens the tip.
    EXPECT_TRUE(other->CheckBuildingBusy(true));
    EXPECT_EQ(tips().back().texts[0], "Camp busy");
    EXPECT_FALSE(academies->GetOnceAcademyData(302)->CheckBuildingBusy(true)) << "the lab kind is idle";
    // The six are camp upgrade, lab unlock, prior research, prior level, missing card and busy
    // camp. Passing checks, CanUpgrade and CanUnlock added none.
    EXPECT_EQ(tips().size(), 6u) << "no tip without a failed condition";
}

TEST_F(AcademyServerTest, TimersCountTheGroupsMultipleAndThePlainClock) {
    auto running = academies->GetAcademyData(301);  // infantry, 600 s, started 100 s ago
    // The buff covers group 1 research from here on, so the first 100 s of the step still count
    // once.
    TimeBuff(2, 2, kResearchNow);                   // x2 from 100 s after the start
    Utility::SetServerTime(kResearchNow + 200);
    int32_t need = 0;
    // 100 s at x1 and 200 s at x2 make 500 s of progress, which leaves 100 of the 600.
    EXPECT_EQ(running->GetResearchRemainTime(need), 600 - (100 + 200 * 2));
    EXPECT_EQ(need, 600);
    EXPECT_EQ(running->ResearchMultiplePassTime(), 500);
    EXPECT_EQ(running->GetUpgradeRemainTime(), 300) << "the plain timer counts 300 real seconds";
    // Progress is now 100 + 400 * 2 = 900 s, beyond the 600 needed, and the remainder stops at 0.
    // The plain clock has counted 500 s, so the upgrade still has 100 s to go.
    Utility::SetServerTime(kResearchNow + 400);
    EXPECT_EQ(running->GetResearchRemainTime(), 0);
    EXPECT_FALSE(running->IsResearching());
    EXPECT_TRUE(running->IsUpgrading());

    // Groups 4 and -1 never count down; the turret group counts at 1x.
    struct Case {
        int32_t typeId;
        int32_t left;
    };
    // The clock is 400 s past these starts. 330 and 340 keep their full 200 s, while 320 needs 100
    // s and is down to 0.
    for (const Case c : {Case{330, 200}, Case{340, 200}, Case{320, 0}}) {
        auto item = academies->GetOnceAcademyData(c.typeId);
        // The player owns none of these three types, so each item gets a record made here, started
        // at the fixture's time.
        auto record = std::make_shared<CJsonAcademy>();
        record->type = static_cast<int16_t>(c.typeId);
        record->begin_upgrade = kResearchNow;
        record->realBeginUpgrade = kResearchNow;
        item->SetServerData(record, false);
        EXPECT_EQ(item->GetResearchRemainTime(), c.left) << c.typeId;
    }
    auto idle = academies->GetOnceAcademyData(302);
    // `need` still holds 600 from the first call, so the 0 below shows that the call writes it
    // even when nothing runs.
    EXPECT_EQ(idle->GetResearchRemainTime(need), 0);
    EXPECT_EQ(need, 0) << "nothing runs without a record";
}

TEST_F(AcademyServerTest, CostNamesIconsAndSortKeys) {
    HeldTexts texts({{"mine2_name", "Mines II"}, {"unit1_name", "Guards"}, {"level_label", "Lv"}});
    auto mine = academies->GetAcademyData(10000);
    // The mine research is at level 2, which gives the key mine2_name; the icon pads the level to
    // two digits.
    EXPECT_EQ(mine->Name(), "Mines II") << "\"mine{0}_name\" with the level";
    EXPECT_EQ(mine->Icon(), "mine02");
    mine->SetLevel(3);
    EXPECT_EQ(mine->Icon(), "mine03") << "a level change clears the icon";
    auto guards = academies->GetAcademyData(301);
    EXPECT_EQ(guards->Name(), "Guards");
    EXPECT_EQ(guards->NameLv(), "Guards(Lv1)");
    EXPECT_EQ(guards->Icon(), "uniticon_301");
    EXPECT_EQ(guards->BigIcon(), "unit_profile_img_301");

    // The cost is that of the next step, read at index 1 for level 1: r1 is 200 from [100, 200,
    // 300], r2 is 20 from [10, 20, 30], and the item is [7, 2], the second entry.
    auto cost = guards->Cost();
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(cost->r1, 200);
    EXPECT_EQ(cost->r2, 20);
    EXPECT_EQ(cost->time, 600);
    EXPECT_EQ(cost->CostLv, 1);
    ASSERT_EQ(cost->items.size(), 1u);
    EXPECT_EQ(cost->items[0], (std::vector<int32_t>{7, 2}));
    EXPECT_NE(guards->Cost(), cost) << "built anew on every read";
    EXPECT_EQ(academies->GetOnceAcademyData(302)->Cost(), nullptr) << "no resource arrays, nothing built yet";

    struct Case {
        int32_t typeId;
        int32_t level;
        int32_t key;
    };
    // 305 can be unlocked (its conditions hold), 306 cannot (305 is not researched), 10000 at
    // its maximum level 3.
    for (const Case c : {Case{305, 0, 305 + 500000}, Case{306, 0, 306 + 2000000}, Case{10000, 3, 10000 + 10000000}}) {
        auto item = academies->GetOnceAcademyData(c.typeId);
        item->SetLevel(c.level);
        EXPECT_EQ(item->SortValue(), c.key) << c.typeId;
    }
    // 301 has a step running and gets no offset at all.
    EXPECT_EQ(guards->SortValue(), 301) << "a running step sorts first";
    auto bare = academies->GetOnceAcademyData(330);
    // An empty list has no further step, so even level 0 counts as finished and lands in the same
    // band as 10000 above.
    bare->LocalCfg()->upgradeTime.clear();
    EXPECT_EQ(bare->SortValue(), 330 + 10000000) << "no upgradeTime: level 0 is the maximum";
}

TEST_F(AcademyServerTest, AStartSendsTheTypeUnderALockAndCallsBackOnSuccessOnly) {
    int first = 0;
    int second = 0;
    academies->ReqUpgradeAcademy(302, [&] { ++first; });
    // The lock goes up inside the call, before anything is pumped, so it already covers the time
    // until the reply.
    ASSERT_EQ(locks->added.size(), 1u);
    EXPECT_EQ(locks->added[0].first, "game.upgradeAcademy");
    EXPECT_EQ(locks->added[0].second, 5.0F);
    // The wait ends when the request is out, not when it is answered, which leaves the gap the
    // second start falls into.
    ASSERT_TRUE(Pump([&] { return Sent("game.upgradeAcademy") == 1u; }));
    EXPECT_EQ(Body("game.upgradeAcademy"), R"({"Type":302})");
    academies->ReqUpgradeAcademy(302, [&] { ++second; });  // the first reply is still 400 ms away
    // Tapped before the reply can arrive, so that the end event of this push is counted.
    EventTap<CEvent::AcademyUpdateEnd> ends;
    // Waits for the callback and the end event together, since the reply and the push are separate
    // results.
    ASSERT_TRUE(Pump([&] { return first == 1 && ends.Size() == 1u; }));
    EXPECT_EQ(second, 0) << "the dropped start neither stole nor ran the callback";
    EXPECT_EQ(Sent("game.upgradeAcademy"), 1u);
    EXPECT_TRUE(academies->GetAcademyData(302)->IsUpgrading()) << "the push brought the running record";

    // The first start is over, so this one is sent. The server refuses it, and the counter must
    // stay at 0.
    academies->ReqUpgradeAcademy(302, [&] { ++second; });
    // Two removals for the two requests sent: a refused start releases its lock as an accepted one
    // does.
    ASSERT_TRUE(Pump([&] { return Sent("game.upgradeAcademy") == 2u && locks->removed.size() == 2u; }));
    EXPECT_EQ(second, 0) << "code 5 drops the callback";
}

TEST_F(AcademyServerTest, PushesShowTheFinishedLevelAndEndWithAcademyUpdateEnd) {
    HeldTexts texts({{"unit1_name", "Guards"}, {"upgrade_complete", "{0} reached {1}"}});
    Fsm fsm;
    // The hall state is entered before the completion, so the finish message is tested with that
    // state active.
    fsm.RegisterState(HallMainState::CreateSharedInstance());
    fsm.EnterState(HallMainState::Name());
    ASSERT_TRUE(HallMainState::IsInstanceActive());
    EventTap<CEvent::AcademyUpdateEnd> ends;

    academies->ReqCompletedUpgradeAcademy(301);
    // The end event follows the handling of the push, so the checks after it see the new level.
    ASSERT_TRUE(Pump([&] { return ends.Size() == 1u; }));
    EXPECT_EQ(Body("game.completedUpgradeAcademy"), R"({"Type":301})");
    const auto shown = dialogs->Of("message");
    ASSERT_EQ(shown.size(), 1u);
    // The level shown is the one just reached, 2, and not the 1 the step started from.
    EXPECT_EQ(shown[0].texts[0], "Guards reached 2");
    EXPECT_EQ(shown[0].style, static_cast<int32_t>(EMessageTipsStyle::NORMAL));
    EXPECT_EQ(academies->GetAcademyLevel(301), 2);
    EXPECT_EQ(Catalogued(BT::BUILDING_INFANTRY_TRAINDINGCAMP, 301)->Level(), 2) << "the catalogue follows";
    // The level is kept in step in three places: the owned item, the catalogue item and the player
    // data from the login.
    EXPECT_EQ(SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData->academy.Find(301)->get()->level, 2);

    academies->ReqCancelUpgradeAcademy(10000);
    ASSERT_TRUE(Pump([&] { return ends.Size() == 2u; }));
    EXPECT_EQ(academies->GetAcademyData(10000), nullptr);
    // The catalogue entry itself survives, as the row still exists; it just loses its record,
    // while the owned item disappears.
    EXPECT_EQ(Catalogued(BT::BUILDING_MINE_FACTORY, 10000)->ServerData(), nullptr)
        << "a deletion empties the catalogue item's record";
    // The one message is still that of 301.
    EXPECT_EQ(dialogs->Of("message").size(), 1u) << "a deletion shows nothing";

    // Fired directly with two null arguments, which the handler must accept and still report as
    // finished.
    CEventManager::FireEvent(EventSender(), CEvent::AcademyUpdate(nullptr, nullptr));
    EXPECT_EQ(ends.Size(), 3u) << "an empty push still ends";

    // The next cancel gets no reply: its time-out releases the lock and nothing else happens.
    const size_t removed = locks->removed.size();
    academies->ReqCancelUpgradeAcademy(301);
    ASSERT_TRUE(Pump([&] { return locks->removed.size() == removed + 1; }));
    EXPECT_EQ(locks->removed.back(), "game.cancelUpgradeAcademy");
    // No reply means no push, so the end count stays at 3 and the level of 301 is untouched.
    EXPECT_EQ(ends.Size(), 3u);
    EXPECT_EQ(academies->GetAcademyLevel(301), 2);
}

TEST_F(AcademyServerTest, LogoutDropsTheCatalogueAndTheNextLoginRebuildsIt) {
    // The event is fired by hand; no server takes part in this test after the login.
    CEventManager::FireEvent(EventSender(), CEvent::LogoutEvent());
    EXPECT_TRUE(academies->OwnAcademies().empty());
    EXPECT_EQ(academies->GetAcademyDatas(static_cast<int32_t>(BT::BUILDING_INFANTRY_TRAINDINGCAMP)), nullptr);
    // This look-up has to come after the null check above, because it fills the catalogue again.
    EXPECT_NE(academies->GetUnitConfig(301), nullptr) << "a row look-up rebuilds the catalogue";
    EXPECT_NE(academies->GetAcademyDatas(static_cast<int32_t>(BT::BUILDING_INFANTRY_TRAINDINGCAMP)), nullptr);
}

TEST_F(AcademyServerTest, AMineBeingLaidCountsDownTheMineResearchTime) {
    auto mine = buildings->GetBuilding(33);
    ASSERT_TRUE(mine->IsMine());
    ASSERT_NE(mine->MineAcademy(), nullptr);
    // Level 1 belongs to the mine. The player's owned mine research is at level 2, so the two must
    // not be mixed up.
    EXPECT_EQ(mine->MineAcademy()->Level(), 1) << "the mine's own level";
    struct Case {
        int64_t start;
        int32_t left;
    };
    // From a production time of 60 s: a start 10 s ago leaves 50, a start 30 s ahead gives 60 and
    // not 90, and one 90 s ago gives 0 and not -30.
    for (const Case c : {Case{kResearchNow - 10, 50}, Case{kResearchNow + 30, 60}, Case{kResearchNow - 90, 0}}) {
        mine->ServerData()->start_produce_time = c.start;
        EXPECT_EQ(mine->ProduceMineRemainTime(), c.left) << "start " << c.start - kResearchNow;
    }
    // The loop left the start 90 s back; it is set again so that the factory's total has 50 s to
    // report.
    mine->ServerData()->start_produce_time = kResearchNow - 10;
    EXPECT_EQ(buildings->GetBuilding(32)->GetTotalProduceMineRemainTime(), 50);
    // The filled flag overrides the timer, which would still show 50 s.
    mine->ServerData()->is_filled = 1;
    EXPECT_EQ(mine->ProduceMineRemainTime(), 0) << "a filled mine has nothing left";
    EXPECT_EQ(buildings->GetBuilding(32)->MineAcademy(), nullptr) << "not a mine";
}

}  // namespace
}  // namespace wendle::test
