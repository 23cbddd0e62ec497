// The march queue slots: how many the login builds, the VIP and pass slots, the server's records
// spread over them, the queue-buff handlers, the active list and what a slot shows.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/JCNormal.gen.h"
#include "engine/json/RecordMapper.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/records/WorldMapRecords.gen.h"
#include "player/VipMgr.h"
#include "support/EventTap.h"
#include "worldmap/buffs/SlgBuffFixture.h"
#include "worldmap/info/SlgPathInfoManager.h"
#include "worldmap/queues/MarchQueueMgr.h"

namespace wendle::test {
namespace {

using Tap = EventTap<CEvent::UpdateMarchQueue>;
using Slots = MarchQueueMgr::SlotList;

// The slots depend on state held elsewhere: the player's VIP rank, the pass variable and the
// running buffs. Tests set these first and then call LoginWith, which builds the slots from them;
// later changes reach the two extra slots only through a buff event. Server records are then
// spread over the list by UpdateMarchQueue, and marches are looked up by id in SlgPathInfoManager.
class MarchQueueMgrTest : public SlgBuffFixture {
protected:
    void SetUp() override {
        SlgBuffFixture::SetUp();
        // This is the number of plain slots every login starts with, before buffs add to it.
        AddTable<JCNormal>(R"({"normal":{"slg_mili_action_begin":3}})");
        // The experience thresholds make 600 level 6 and 700 level 7, the two sides of the VIP
        // slot's limit.
        AddTable<JCVipConfig>(R"({"militaryrank":{"1":{"id":1,"experience":0},"6":{"id":6,"experience":600},)"
                              R"("7":{"id":7,"experience":700}}})");
        auto& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
        if (!player.PlayerData) {
            player.PlayerData = std::make_shared<CJsonPlayer>();
        }
        // Replaced for each test, so no rank or expiry carries over from the one before.
        player.PlayerData->military = std::make_shared<CJsonMilitaryRank>();
        map = SlgMapTileMgr::Instance();
        map->SetTilemap(PaintMap());
        queues = MarchQueueMgr::Instance();
    }

    /// Sets the VIP experience and whether its time is running.
    static void Vip(int64_t experience, bool active) {
        // Only the player's data changes here. The slots notice it at the next login or at an
        // event for a buff of type 200.
        auto& military = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->military;
        military->experience = experience;
        military->expire_time = active ? kNow + 3600 : kNow - 1;
    }
    static void Pass(std::optional<int32_t> value) {
        auto& cache = SelfPlayerInfo::Instance()->PlayerInfoCache();
        if (!value) {
            // A blank record takes the place of the old one, so that a pass_15 value from an
            // earlier case cannot remain.
            cache.PlayerData = std::make_shared<CJsonPlayer>();
            return;
        }
        auto var = std::make_shared<CJsonVar>();
        var->value = *value;
        cache.SetVarValue("pass_15", var);
    }
    /// Logs in with the buffs and builds the slots as the world map's login step does.
    void LoginWith(const std::string& buffs) {
        // The buffs have to be in before InitByLogin, because the number of plain slots is counted
        // there and not corrected afterwards.
        Login(buffs);
        auto login = eng::json::ParseRecord<MsgRspLogin>(R"({"code":0,"data":{"player":{"player_id":77}}})");
        ASSERT_TRUE(login);
        queues->InitByLogin(*login);
    }
    // With the defaults a record names no march, position or times, which suits types that need
    // none of them.
    static std::shared_ptr<CjsonSlgMarchQueueData> Record(int32_t type, int64_t lineId = 0, int32_t targetPos = 0,
                                                          int64_t start = 0, int64_t end = 0, int32_t tid = 0) {
        auto r = std::make_shared<CjsonSlgMarchQueueData>();
        r->type = type;
        r->marchingLineId = lineId;
        r->targetPos = targetPos;
        r->startTime = start;
        r->entTime = end;
        r->tid = tid;
        return r;
    }
    /// Stores an own march from (0, 0) to server position 1001.
    static void OwnLine(int64_t id, int64_t startTime, int64_t arrival, bool home) {
        auto line = std::make_shared<MarchingLineData>();
        line->id = id;
        line->start = 0;
        line->end = 1001;
        line->startTime = startTime;
        line->arrivalTime = arrival;
        line->isGoHome = home;
        // Storing the same id again replaces the earlier march, which lets a loop reuse id 5 with
        // new times.
        SlgPathInfoManager::Instance()->UpdateSelfPathInfo({line});
    }
    // Tells the two extra slots apart by object identity, because their place in the list changes
    // with sorting.
    std::vector<std::shared_ptr<MarchQueueData>> Plain() const {
        std::vector<std::shared_ptr<MarchQueueData>> plain;
        for (const auto& s : queues->AllMarchQueueDatas()) {
            if (s != queues->VipQueue() && s != queues->PassQueue()) {
                plain.push_back(s);
            }
        }
        return plain;
    }

    SlgMapTileMgr* map = nullptr;
    MarchQueueMgr* queues = nullptr;
};

TEST_F(MarchQueueMgrTest, QueueBuffsAddOneEachExceptMilitaryAndPassThenTheTwoExtraSlotsFollowLocked) {
    Vip(0, false);
    Pass(std::nullopt);
    // All four buffs are of type 200. The first adds one slot although its value is 5; the second
    // and third are the military and pass kinds, which add none; the fourth ended a second ago.
    // That makes 3 + 1 plain slots and the 2 extra ones.
    LoginWith("{" + std::string(R"("1":)") + Buff(1, 200, 5, kNow - 10, kNow + 100, 1) + R"(,"2":)" +
              Buff(2, 200, 1, kNow - 10, kNow + 100, 4) + R"(,"3":)" + Buff(3, 200, 1, kNow - 10, kNow + 100, 6) +
              R"(,"4":)" + Buff(4, 200, 1, kNow - 10, kNow - 1, 1) + "}");
    const Slots& all = queues->AllMarchQueueDatas();
    ASSERT_EQ(all.size(), 6u) << "3 + the hero buff, whatever its value; the run-out buff counts nothing";
    EXPECT_EQ(all[4], queues->VipQueue());
    EXPECT_EQ(all[5], queues->PassQueue());
    EXPECT_EQ(all[4]->LockTip, Localization::GetText("slg_map_text_63"));
    EXPECT_EQ(all[5]->LockTip, Localization::GetText("slg_map_text_64"));
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(all[i]->IsUnlock()) << i;
    }
}

TEST_F(MarchQueueMgrTest, TheVipSlotOpensAboveLevelSixWhileActiveAndThePassSlotOnBitOne) {
    struct Case {
        int64_t experience;
        bool active;
        std::optional<int32_t> pass;
        bool vipOpen;
        bool passOpen;
    };
    // The VIP slot needs both a level above 6 and time left: 600 fails on the level, and 700 with
    // expired time fails on the second. The pass slot looks at the bit worth 2, so 2 and 3 open it
    // while 0, 1 and an absent variable do not.
    const std::vector<Case> cases = {
        {600, true, 1, false, false},           {700, false, 2, false, true}, {700, true, 3, true, true},
        {0, false, std::nullopt, false, false}, {700, true, 0, true, false},
    };
    for (const Case& c : cases) {
        Vip(c.experience, c.active);
        Pass(c.pass);
        LoginWith("");
        EXPECT_EQ(queues->VipQueue()->IsUnlock(), c.vipOpen) << c.experience << " " << c.active;
        EXPECT_EQ(queues->PassQueue()->IsUnlock(), c.passOpen) << (c.pass ? *c.pass : -1);
        const Slots& all = queues->AllMarchQueueDatas();
        // Locked slots are listed too, so the size is 3 + 2 in each case.
        ASSERT_EQ(all.size(), 5u);
        // Unlocked slots first, in their old order otherwise.
        bool seenLocked = false;
        for (const auto& s : all) {
            // Once a locked slot has been passed, no unlocked one may follow.
            EXPECT_FALSE(seenLocked && s->IsUnlock());
            seenLocked = seenLocked || !s->IsUnlock();
        }
        if (c.vipOpen && c.passOpen) {
            EXPECT_EQ(all[3], queues->VipQueue());
            EXPECT_EQ(all[4], queues->PassQueue());
        }
        // The VIP slot normally stands before the pass slot; locked, it falls behind the open one.
        if (!c.vipOpen && c.passOpen) {
            EXPECT_EQ(all[3], queues->PassQueue());
            EXPECT_EQ(all[4], queues->VipQueue());
        }
    }
}

TEST_F(MarchQueueMgrTest, RecordsGoToTheSlotsInListOrderAndTheSurplusIsDropped) {
    Vip(0, false);
    Pass(1);
    LoginWith("{" + std::string(R"("1":)") + Buff(1, 200, 1, kNow - 10, kNow + 100, 1) + "}");
    ASSERT_EQ(queues->AllMarchQueueDatas().size(), 6u);
    // Created after the login, so it counts only the events of the updates below.
    Tap tap;
    MarchQueueMgr::Records records;
    // The tids 10 to 16 show which slot took which record. With one buff there are four plain
    // slots, so records 0 to 3 fill those and the next two reach the extra slots, although both
    // are locked.
    for (int32_t i = 0; i < 7; ++i) {
        records.push_back(Record(4, 0, i, kNow, kNow + 100 + i, 10 + i));
    }
    queues->UpdateMarchQueue(&records);
    EXPECT_EQ(tap.Count<CEvent::UpdateMarchQueue>(), 1u);
    EXPECT_EQ(queues->VipQueue()->RecallTid(), 14) << "the fifth record";
    EXPECT_EQ(queues->PassQueue()->RecallTid(), 15) << "the sixth record; the seventh is dropped";
    for (const auto& s : queues->AllMarchQueueDatas()) {
        EXPECT_NE(s->RecallTid(), 16);
    }

    // A null list means no marches at all: the slots are emptied instead of keeping their old
    // records.
    queues->UpdateMarchQueue(nullptr);
    EXPECT_EQ(tap.Count<CEvent::UpdateMarchQueue>(), 2u) << "an absent list still fires";
    for (const auto& s : queues->AllMarchQueueDatas()) {
        EXPECT_FALSE(s->IsUse());
    }
}

TEST_F(MarchQueueMgrTest, OnlyAQueueBuffThatChangesATipFiresTheEvent) {
    // Both extra slots start locked: the VIP time has run out, and the pass value 1 lacks the bit
    // worth 2.
    Vip(700, false);
    Pass(1);
    LoginWith("");
    Tap tap;
    // Only the type is set, since that is what decides whether the handlers look at the slots.
    auto buffOf = [](int32_t type) {
        auto record = std::make_shared<CJsonSlgBuff>();
        record->buff_type = type;
        return std::make_shared<SlgBuffData>(1, record);
    };
    CEventManager::FireEvent(EventSender(), CEvent::SlgBuffAdd(buffOf(7)));
    CEventManager::FireEvent(EventSender(), CEvent::SlgBuffAdd(buffOf(200)));
    EXPECT_EQ(tap.Count<CEvent::UpdateMarchQueue>(), 0u) << "another type, then no tip changed";

    // From here the VIP slot is due to open, but an event for type 7 must not bring that about;
    // the one for type 200 does.
    Vip(700, true);
    CEventManager::FireEvent(EventSender(), CEvent::SlgBuffChange(buffOf(7)));
    EXPECT_EQ(tap.Count<CEvent::UpdateMarchQueue>(), 0u);
    CEventManager::FireEvent(EventSender(), CEvent::SlgBuffChange(buffOf(200)));
    EXPECT_EQ(tap.Count<CEvent::UpdateMarchQueue>(), 1u);
    EXPECT_TRUE(queues->VipQueue()->IsUnlock());
    EXPECT_EQ(queues->AllMarchQueueDatas().at(3), queues->VipQueue()) << "re-sorted: unlocked first, stable";
    EXPECT_EQ(queues->AllMarchQueueDatas().size(), 5u) << "the plain slots change only at the next login";

    // The value 2 opens the pass slot, and the delete handler is expected to recheck the slots
    // just as the add and change handlers do.
    Pass(2);
    CEventManager::FireEvent(EventSender(), CEvent::SlgBuffDelete(buffOf(200)));
    EXPECT_EQ(tap.Count<CEvent::UpdateMarchQueue>(), 2u);
    EXPECT_TRUE(queues->PassQueue()->IsUnlock());
}

TEST_F(MarchQueueMgrTest, TheActiveListEmptiesFinishedSlotsAndSortsUnlockedInUseSoonestFirst) {
    Vip(0, false);
    Pass(1);
    LoginWith("");
    // By list order the first three records fill the plain slots and the fourth lands in the
    // locked VIP slot. The second ends exactly at kNow, which already counts as finished.
    MarchQueueMgr::Records records = {Record(4, 0, 0, kNow - 50, kNow + 90), Record(4, 0, 0, kNow - 50, kNow),
                                      Record(3), Record(4, 0, 0, kNow - 5, kNow + 30)};
    queues->UpdateMarchQueue(&records);
    // With true, only unlocked slots in use are returned.
    const Slots active = queues->GetActiveMarchQueue(true);
    ASSERT_EQ(active.size(), 2u) << "the finished gathering is emptied; the locked VIP slot is left out";
    EXPECT_EQ(active[0]->RemainingTime(), 1) << "the garrison, soonest first";
    EXPECT_EQ(active[1]->RemainingTime(), 90);
    // The query itself empties the finished slot, so the change also shows in the manager's own
    // list, which keeps its order.
    EXPECT_FALSE(queues->AllMarchQueueDatas()[1]->IsUse());

    const Slots all = queues->GetActiveMarchQueue(false);
    // With false the order is garrison, gathering, the emptied plain slot, then the two locked
    // ones, where the VIP slot in use precedes the empty pass slot.
    ASSERT_EQ(all.size(), 5u);
    EXPECT_TRUE(all[0]->IsUse());
    EXPECT_TRUE(all[1]->IsUse());
    EXPECT_FALSE(all[2]->IsUse()) << "in use before empty";
    EXPECT_FALSE(all[3]->IsUnlock()) << "locked last";
    EXPECT_TRUE(all[3]->IsUse());
}

TEST_F(MarchQueueMgrTest, ASlotShowsItsMarchGatheringGarrisonOrRally) {
    Vip(0, false);
    Pass(1);
    LoginWith("");
    struct Case {
        const char* name;
        std::shared_ptr<CjsonSlgMarchQueueData> record;
        int64_t lineStart;
        bool home;
        std::string titleKey;
        std::string icon;
        int32_t remaining;
        int32_t all;
        bool canReturn;
    };
    // A march that starts more than one second from now shows as a rally and counts down to its
    // start: 2 seconds, not the 40 to its arrival. At one second it already shows as going out. A
    // garrison or rally slot has no end time, so it reports 1 second left and a total of -1; an
    // empty slot reports 0.
    const std::vector<Case> cases = {
        {"going out", Record(1, 5), kNow - 10, false, "ui_slg_queue_5", "ui_slg_dt_icon_out", 50, 60, false},
        {"returning", Record(1, 5), kNow - 10, true, "ui_slg_queue_6", "ui_slg_dt_icon_return", 50, 60, false},
        {"rally in 1 s", Record(1, 5), kNow + 1, false, "ui_slg_queue_5", "ui_slg_dt_icon_out", 40, 39, false},
        {"rally in 2 s", Record(1, 5), kNow + 2, false, "ui_slg_queue_7", "ui_slg_dt_icon_stand", 2, 38, false},
        {"gathering", Record(4, 0, 1001, kNow - 20, kNow + 30), 0, false, "ui_slg_queue_2", "ui_slg_dt_icon_caiji", 30,
         50, true},
        {"garrison", Record(3, 0, 1001), 0, false, "ui_slg_queue_8", "ui_slg_dt_icon_stand", 1, -1, true},
        {"rally slot", Record(2), 0, false, "ui_slg_queue_7", "ui_slg_dt_icon_stand", 1, -1, false},
        {"empty", nullptr, 0, false, "ui_slg_queue_8", "ui_slg_dt_icon_stand", 0, -1, false},
    };
    for (const Case& c : cases) {
        // Arrival is kNow + 50 for marches already under way and kNow + 40 otherwise. This gives
        // totals of 50 + 10 = 60, 40 - 1 = 39 and 40 - 2 = 38. Cases without a line id store the
        // march as well, but do not read it.
        OwnLine(5, c.lineStart, kNow + 40 + (c.lineStart == kNow - 10 ? 10 : 0), c.home);
        // A slot works without the manager: it finds its march by the record's line id, so the
        // line is stored first.
        MarchQueueData slot;
        slot.SetSvrData(c.record);
        EXPECT_EQ(slot.Title(), Localization::GetText(c.titleKey)) << c.name;
        EXPECT_EQ(slot.Icon(), c.icon) << c.name;
        EXPECT_EQ(slot.IconRoot(), "Assets/ArtResources/Textures/Atlas/Slg/") << c.name;
        EXPECT_EQ(slot.RemainingTime(), c.remaining) << c.name;
        EXPECT_EQ(slot.AllTime(), c.all) << c.name;
        EXPECT_EQ(slot.IsCanReturn(), c.canReturn) << c.name;
        // Only a slot of type 1 can be returning.
        EXPECT_EQ(slot.IsReturn(), c.home && c.record && c.record->type == 1) << c.name;
    }
    MarchQueueData march;
    march.SetSvrData(Record(1, 5));
    // The record's own target position is 0, so the cell comes from the march: 1001 = 500 × 2 + 1.
    EXPECT_EQ(march.JumpPos(), (eng::Vector2Int{1, 2})) << "the path's end, server position 1001";
    MarchQueueData gathering;
    gathering.SetSvrData(Record(4, 0, 1502));
    // Without a march the record's target position is used: 1502 = 500 × 3 + 2.
    EXPECT_EQ(gathering.JumpPos(), (eng::Vector2Int{2, 3}));
    MarchQueueData unknownLine;
    unknownLine.SetSvrData(Record(1, 99));
    EXPECT_EQ(unknownLine.RemainingTime(), 0) << "an unknown path counts as finished";
    MarchQueueData badType;
    // A type outside the known values becomes None instead of being cast through, and shows the
    // same icon as an empty slot.
    badType.SetSvrData(Record(42));
    EXPECT_EQ(badType.Type(), EMarchQueueType::None);
    EXPECT_EQ(badType.Icon(), "ui_slg_dt_icon_stand");
}

TEST_F(MarchQueueMgrTest, LogoutEmptiesTheListAndALoginWithoutPlayerBuildsNothing) {
    Vip(0, false);
    Pass(1);
    LoginWith("");
    ASSERT_FALSE(queues->AllMarchQueueDatas().empty());
    CEventManager::FireEvent(EventSender(), CEvent::LogoutEvent());
    EXPECT_TRUE(queues->AllMarchQueueDatas().empty());
    // The reply succeeds with code 0 but carries no player, and that alone stops the slots from
    // being built.
    auto login = eng::json::ParseRecord<MsgRspLogin>(R"({"code":0,"data":{}})");
    ASSERT_TRUE(login);
    queues->InitByLogin(*login);
    EXPECT_TRUE(queues->AllMarchQueueDatas().empty());
    LoginWith("");
    EXPECT_EQ(queues->AllMarchQueueDatas().size(), 5u) << "the same VIP and pass objects are put back";
    // The plain slots are built anew and not added to earlier ones, so a second login has three
    // again.
    EXPECT_EQ(Plain().size(), 3u);
}

}  // namespace
}  // namespace wendle::test
