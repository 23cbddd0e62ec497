// The world-map buff manager without a server: the owned buffs from a login reply and from
// buff pushes, the sums and look-ups by effect type, and the city buff groups.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/items/JCProp.gen.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "heroes/ports/SlgEffectRows.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "util/time/UtilityTime.h"
#include "worldmap/buffs/SlgBuffFixture.h"
#include "worldmap/buffs/SlgBuffMgr.h"

namespace wendle::test {
namespace {

using Tap = EventTap<CEvent::SlgBuffDelete, CEvent::SlgBuffChange, CEvent::SlgBuffAdd, CEvent::UpdateSlgBuffEnd>;
using Names = std::vector<std::string>;

using SlgBuffMgrTest = SlgBuffFixture;

// Key 3 stands before key 1 and the records' ids (30 and 10) differ from their keys, so sorted
// keys, or keys taken from the records, would fail here.
TEST_F(SlgBuffMgrTest, TheLoginFillsTheOwnedBuffsAndFiresNothing) {
    Tap tap;
    Login("{\"3\":" + Buff(30, 7, 100, kNow - 10, -1) + ",\"1\":" + Buff(10, 7, 50, kNow - 10, kNow + 60) + "}");
    EXPECT_EQ(Keys(), (std::vector<int32_t>{3, 1})) << "in the reply's order";
    EXPECT_EQ(tap.Size(), 0u);
    const auto buff = mgr->OwnerBuffs().Find(3);
    ASSERT_NE(buff, nullptr);
    EXPECT_EQ((*buff)->BuffId(), 3) << "the key, not the record's id";
    EXPECT_EQ((*buff)->BuffValue(), 100);

    // A second login starts from scratch.
    Login("{\"5\":" + Buff(50, 7, 1, kNow, -1) + "}");
    EXPECT_EQ(Keys(), (std::vector<int32_t>{5}));
    // A reply without player or map leaves the map empty but still opens it to pushes.
    Login("");
    EXPECT_TRUE(mgr->OwnerBuffs().empty());
    // A login that brings no buffs still counts as a login; with no login at all a push like this
    // one is dropped.
    Push("{\"9\":" + Buff(90, 7, 1, kNow, -1) + "}", "");
    EXPECT_EQ(Keys(), (std::vector<int32_t>{9}));
}

TEST_F(SlgBuffMgrTest, PushesDeleteFirstThenUpdateAndEndOnce) {
    Login("{\"1\":" + Buff(10, 7, 100, kNow - 10, -1) + ",\"2\":" + Buff(20, 19, 5, kNow - 10, -1) + "}");
    // Copying the shared pointer before the push keeps hold of the object itself, so the test can
    // tell a new record put inside it from a new object put under key 2.
    const auto kept = *mgr->OwnerBuffs().Find(2);
    PlayerInfo& cache = SelfPlayerInfo::Instance()->PlayerInfoCache();
    cache.AddOrUpdateSlgBuff(1, std::make_shared<CJsonSlgBuff>());
    {
        Tap tap;
        // The same key deleted and updated: removed, then added anew.
        Push("{\"1\":" + Buff(11, 7, 300, kNow, -1) + ",\"2\":" + Buff(21, 19, 6, kNow, -1) + "}", "[1]");
        EXPECT_EQ(tap.Names(), (Names{"SlgBuffDelete", "SlgBuffAdd", "SlgBuffChange", "UpdateSlgBuffEnd"}));
        // The delete event carries the removed object, still with its old record (id 10), while
        // the add event carries the new value 300. If the deletes ran after the updates, key 1
        // would be missing at the end.
        EXPECT_EQ(tap.Of<CEvent::SlgBuffDelete>()[0].data->ServerData()->id, 10);
        EXPECT_EQ(tap.Of<CEvent::SlgBuffAdd>()[0].data->BuffValue(), 300);
        EXPECT_EQ(tap.Of<CEvent::SlgBuffChange>()[0].data, kept) << "a changed buff is the same object";
    }
    // Key 1 lost its place when it was removed and went to the end when it was added again; key 2
    // was changed in place and kept its position.
    EXPECT_EQ(Keys(), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(kept->BuffValue(), 6) << "holders see the new record";
    ASSERT_NE(cache.SlgBuffs(), nullptr);
    ASSERT_NE(cache.SlgBuffs()->Find(1), nullptr);
    EXPECT_EQ((*cache.SlgBuffs()->Find(1))->id, 11) << "the player cache follows";
    {
        Tap tap;
        Push("{}", "[]");
        EXPECT_EQ(tap.Names(), (Names{"UpdateSlgBuffEnd"}));
    }
    {
        // A key the manager does not hold: only the player cache changes.
        mgr->ClearCache();
        Tap tap;
        Push("", "[2]");
        // ClearCache empties the manager but not the player cache. The push can therefore delete
        // key 2 from the cache while the manager has no object to announce with SlgBuffDelete.
        EXPECT_EQ(tap.Names(), (Names{"UpdateSlgBuffEnd"}));
        EXPECT_EQ(cache.SlgBuffs()->Find(2), nullptr);
        EXPECT_NE(cache.SlgBuffs()->Find(1), nullptr);
    }
}

// A null record affects its own key alone. At login key 1 is left out while key 2 is loaded; in
// the push the null for the owned key 2 leaves its record as it was, the null for key 3 adds
// nothing, and the end event still fires.
TEST_F(SlgBuffMgrTest, AKeyWithoutItsRecordIsDroppedWithALogLine) {
    eng::test::LogCapture logs;
    Login("{\"1\":null,\"2\":" + Buff(20, 7, 5, kNow - 10, -1) + "}");
    EXPECT_EQ(Keys(), (std::vector<int32_t>{2}));
    Tap tap;
    Push("{\"2\":null,\"3\":null}", "");
    EXPECT_EQ(tap.Names(), (Names{"UpdateSlgBuffEnd"}));
    EXPECT_EQ(Keys(), (std::vector<int32_t>{2}));
    EXPECT_EQ((*mgr->OwnerBuffs().Find(2))->BuffValue(), 5) << "the kept record stays";
    EXPECT_TRUE(logs.Contains("buff 3 came without its record"));
}

TEST_F(SlgBuffMgrTest, PushesBeforeLoginAfterLogoutAndDuringTheTutorialAreDropped) {
    const std::string add = "{\"4\":" + Buff(40, 7, 1, kNow, -1) + "}";
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    // The order of the cases matters because they share one manager. The first needs a manager
    // that has seen no login, and the last leaves the tutorial phase set, which would block the
    // pushes of a case placed after it.
    const std::vector<Case> cases = {
        {"before the login", [] {}},
        {"after a logout",
         [&] {
             Login("{\"1\":" + Buff(10, 7, 100, kNow - 10, -1) + "}");
             CEventManager::FireEvent(EventSender(), CEvent::LogoutEvent());
         }},
        {"during the tutorial",
         [&] {
             Login("{}");
             GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(3);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        // The tap starts after the arranging step, so it records just what the push fires. The
        // empty map below also shows that the logout dropped buff 1.
        Tap tap;
        Push(add, "[1]");
        EXPECT_EQ(tap.Size(), 0u);
        EXPECT_TRUE(mgr->OwnerBuffs().empty());
        EXPECT_EQ(SelfPlayerInfo::Instance()->PlayerInfoCache().SlgBuffs()->Find(4), nullptr) << "the cache too";
    }
}

TEST_F(SlgBuffMgrTest, SumsAndLookUpsCountOnlyValidBuffsInArrivalOrder) {
    Login(
        "{"
        "\"1\":" +
        Buff(1, 7, 100, kNow - 10, -1) +
        ","  // permanent
        "\"2\":" +
        Buff(2, 7, 999, kNow - 10, 0) +
        ","  // no end: never counts
        "\"3\":" +
        Buff(3, 7, 40, kNow - 10, kNow + 60, 10004) +
        ","  // a group's, running
        "\"4\":" +
        Buff(4, 7, 7, kNow - 10, kNow - 1, 10005) +
        ","  // ran out
        "\"5\":" +
        Buff(5, 19, 2147483647, 0, -1) +
        ","
        "\"6\":" +
        Buff(6, 19, 2147483647, 0, -1) +
        ","
        "\"7\":" +
        Buff(7, 7, 1, kNow - 10, kNow + 90, 10001) + "}");
    // Buffs 1, 3 and 7 count: 100 + 40 + 1 = 141. Buff 2 (999) ends at 0, which is not the
    // permanent mark -1, and buff 4 (7) ended one second ago.
    EXPECT_EQ(mgr->GetBuffValueByType(7), 141);
    EXPECT_EQ(mgr->GetBuffValueByType(19), INT32_MAX) << "cut to the int32 range, never wrapped";
    EXPECT_EQ(mgr->GetBuffValueByType(8), 0);
    std::vector<int32_t> ids;
    for (const auto& b : mgr->GetBuffDataByType(7)) {
        ids.push_back(b->BuffId());
    }
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 3, 7}));
    // Buff 1 arrives first and is valid, but it has no group source, so the look-up passes over it
    // to buff 3 with source 10004.
    ASSERT_NE(mgr->GetSingleBuffDataByType(7), nullptr);
    EXPECT_EQ(mgr->GetSingleBuffDataByType(7)->BuffId(), 3) << "the first from a group source";
    EXPECT_EQ(mgr->GetSingleBuffDataByType(19), nullptr) << "source 4 is no group";

    // Time alone ends a buff: no event, but the sums change.
    Utility::SetServerTime(kNow + 60);
    // The clock now stands at the exact end second of buff 3. A buff no longer counts at its end
    // time, so 100 + 1 is left and the single look-up moves on to buff 7.
    EXPECT_EQ(mgr->GetBuffValueByType(7), 101);
    EXPECT_EQ(mgr->GetSingleBuffDataByType(7)->BuffId(), 7);
    Utility::SetServerTime(kNow + 90);
    EXPECT_EQ(mgr->GetBuffValueByType(7), 100);
    EXPECT_EQ(mgr->GetSingleBuffDataByType(7), nullptr);
}

TEST_F(SlgBuffMgrTest, TheEffectRowsComeThroughTheManager) {
    SlgBuffMgr::InstallPort();
    ASSERT_NE(mgr->GetSlgConfigData(7), nullptr);
    EXPECT_EQ(mgr->GetSlgConfigData(7)->des, "eff_7");
    EXPECT_EQ(mgr->GetSlgConfigData(8), nullptr);
    EXPECT_EQ(SlgEffectRows::Current()->GetSlgConfigData(7), mgr->GetSlgConfigData(7));
    Login("{\"1\":" + Buff(1, 7, 1250, 0, -1) + "}");
    // The buff's effect type 7 has a row, but the buff sits under key 1, which has none. The
    // object below is built with 7 as its key, so it finds the row even without a server record.
    EXPECT_EQ((*mgr->OwnerBuffs().Find(1))->LocalCfg(), nullptr) << "an owned buff's row is found by its key";
    SlgBuffData seven(7, nullptr);
    EXPECT_EQ(seven.Order(), 2);
    // Effect values are in ten-thousandths: 1250 / 10000 = 0.125, shown as 12.5 %.
    EXPECT_EQ(seven.StrValue(1250, true), "12.5%");
}

TEST_F(SlgBuffMgrTest, CityBuffGroupsAreBuiltOncePerListInAscendingOrder) {
    struct Case {
        ECityBuffType type;
        std::vector<int32_t> groups;
    };
    const std::vector<Case> cases = {
        {ECityBuffType::Battle, {10001, 10002, 10003, 10004, 10005, 10006, 10007}},
        {ECityBuffType::Grow, {10020, 10021, 10022}},
        {static_cast<ECityBuffType>(2), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int32_t>(c.type));
        // Holding the list by reference lets the address check below notice a list that the second
        // call rebuilt or copied. A type without groups, such as 2, gets an empty list.
        const auto& list = mgr->GetCityBuffByType(c.type);
        std::vector<int32_t> groups;
        for (const auto& g : list) {
            groups.push_back(g->Group());
        }
        EXPECT_EQ(groups, c.groups);
        EXPECT_EQ(&mgr->GetCityBuffByType(c.type), &list) << "the same list";
        if (!list.empty()) {
            EXPECT_EQ(list.front(), mgr->GetCityBuffByType(c.type).front()) << "the same groups";
        }
    }
    const auto attack = mgr->GetCityBuffByType(ECityBuffType::Battle)[3];
    ASSERT_EQ(attack->GroupType(), ESlgBuffGroup::ATTACK);
    std::vector<int32_t> items;
    for (const auto& p : *attack->GetProps()) {
        items.push_back(p->PropID());
    }
    EXPECT_EQ(items, (std::vector<int32_t>{25201, 25202})) << "25204 is never listed";
    EXPECT_EQ(attack->GetPropEffectId(), 7) << "the first key of the first item";
    EXPECT_EQ(attack->Icon(), "slgbuff10004");
    EXPECT_EQ(mgr->GetCityBuffByType(ECityBuffType::Grow)[1]->GetPropEffectId(), 3);
    EXPECT_EQ(mgr->GetCityBuffByType(ECityBuffType::Battle)[2]->GetPropEffectId(), 0) << "no items";
}

TEST_F(SlgBuffMgrTest, GroupItemsAdoptReplaceAndSkip) {
    auto one = PropMgr::Instance()->GetOncePropData(25201);
    auto two = PropMgr::Instance()->GetOncePropData(25202);
    auto excluded = PropMgr::Instance()->GetOncePropData(25204);
    ASSERT_TRUE(one && two && excluded);
    using List = SlgCityBuffGroupData::PropList;

    SlgCityBuffGroupData group(10004);
    EXPECT_EQ(group.GetProps(), nullptr);
    group.AddPropDatas(nullptr);
    EXPECT_EQ(group.GetProps(), nullptr);
    // The excluded item stands on both sides of the wanted one, so the filter has to work at
    // either end. It changes the caller's own list, which then holds just `one`.
    auto first = std::make_shared<List>(List{excluded, one, excluded});
    group.AddPropDatas(first);
    EXPECT_EQ(group.GetProps(), first) << "the first list is adopted";
    EXPECT_EQ(*first, (List{one}));
    group.AddPropDatas(std::make_shared<List>(List{two, excluded}));
    EXPECT_EQ(group.GetProps(), first) << "later lists replace the items of the adopted one";
    EXPECT_EQ(*first, (List{two}));
    // Source and target are the same list here. Emptying the target before reading the source
    // would lose the items.
    group.AddPropDatas(first);
    EXPECT_EQ(*first, (List{two})) << "handing its own list again keeps the items";
    group.AddPropData(PropMgr::Instance()->GetOncePropData(25202));
    group.AddPropData(excluded);
    group.AddPropData(nullptr);
    group.AddPropData(one);
    EXPECT_EQ(*first, (List{two, one})) << "no duplicate, no excluded item";

    // The effect id is worked out once, from the items of that moment.
    SlgCityBuffGroupData empty(10005);
    // The first call fixes the answer, even a 0 that comes from having no items yet, so items must
    // be added before asking. `filled` keeps 8 although its item is later replaced by one that
    // grants 7.
    EXPECT_EQ(empty.GetPropEffectId(), 0);
    empty.AddPropData(one);
    EXPECT_EQ(empty.GetPropEffectId(), 0) << "kept";
    SlgCityBuffGroupData filled(10004);
    filled.AddPropData(two);
    EXPECT_EQ(filled.GetPropEffectId(), 8);
    filled.AddPropDatas(std::make_shared<List>(List{one}));
    EXPECT_EQ(filled.GetPropEffectId(), 8) << "kept";
    filled.SetGroup(10002);
    EXPECT_EQ(filled.GroupType(), ESlgBuffGroup::SCOUT);
}

TEST_F(SlgBuffMgrTest, GroupTimesComeFromTheGroupsBuffAndTheProtectionCoolDown) {
    // Buff 1 comes from group 10004 and buff 2 from source 4. Both are running, so it is the
    // source that leaves effect 8 without a group time below.
    Login("{\"1\":" + Buff(1, 7, 40, kNow - 10, kNow + 300, 10004) +
          ",\"2\":" + Buff(2, 8, 40, kNow - 10, kNow + 900, 4) + "}");
    auto one = PropMgr::Instance()->GetOncePropData(25201);  // grants effect 7
    auto two = PropMgr::Instance()->GetOncePropData(25202);  // grants effect 8
    SlgCityBuffGroupData attack(10004);
    attack.AddPropData(one);
    EXPECT_EQ(attack.BuffRemainTime(), 300);
    SlgCityBuffGroupData other(10005);
    other.AddPropData(two);
    EXPECT_EQ(other.BuffRemainTime(), 0) << "the only buff of effect 8 is not a group's";

    // Writes the player variable from which the cool-down is read. Its name is item_cd_ plus the
    // group id, and its expiry is an absolute server time, so kNow + 120 leaves 120 seconds.
    auto cd = [](const std::string& name, int64_t expire) {
        auto var = std::make_shared<CJsonVar>();
        var->expire_time = expire;
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue(name, var);
    };
    SlgCityBuffGroupData protect(10001);
    SlgCityBuffGroupData scout(10002);
    EXPECT_EQ(protect.CDTime(), 0) << "no variable";
    cd("item_cd_10001", kNow + 120);
    cd("item_cd_10002", kNow + 120);
    EXPECT_EQ(protect.CDTime(), 120);
    EXPECT_EQ(scout.CDTime(), 0) << "only the protection group has a cool-down";
    cd("item_cd_10001", kNow - 1);
    EXPECT_EQ(protect.CDTime(), 0) << "passed";
    cd("item_cd_10001", 0);
    EXPECT_EQ(protect.CDTime(), 0);
}

}  // namespace
}  // namespace wendle::test
