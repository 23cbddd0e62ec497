// The rankings: the hall's refresh and its 300 s throttle, the reply rules per rank type, clearing in place, the
// rows let go of freed with their ranked heroes and pieces, and the reward bands.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/Global.h"
#include "config/tables/JCShop.gen.h"
#include "engine/core/Clock.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/messages/SocialMessages.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "player/RankMgr.h"
#include "player/RankRewardMgr.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"

namespace wendle::test {
namespace {

// Feeds RankMgr with rank replies fired as events and checks its lists, own values and the events
// it sends on. Requests end in a recording sender that ignores the callback, so no answer arrives
// unless a test fires one. Lists are handed out as pointers and refilled in place, which the tests
// rely on when they hold one across replies and clearing. Two tests watch rows through weak
// pointers to see that they are freed, and the last one reads reward bands from a table without
// any ranking.
std::shared_ptr<CJsonPlayerBase> Player(int64_t id) {
    auto p = std::make_shared<CJsonPlayerBase>();
    p->playerId = id;
    return p;
}

class RankMgrTest : public ::testing::Test {
protected:
    RankMgrTest()
        : mgr(std::make_shared<RankMgr>([this](std::shared_ptr<CSTcpMsg> msg, CSTcpMsg::Callback) {
              sent.push_back(std::dynamic_pointer_cast<MsgReqRank>(msg->Req));
          })) {
        // Global::rank_mgr() finds the manager through this port, so the calls made by that name
        // reach the fixture's object.
        RankMgrPort::Install(mgr);
    }
    std::vector<int32_t> SentTypes() const {
        std::vector<int32_t> out;
        for (const auto& req : sent) {
            out.push_back(req->type);
        }
        return out;
    }
    /// Fires a rank reply of `type` carrying `fill`'s content.
    template <typename Fill>
    void Reply(int32_t type, int32_t code, Fill fill) {
        auto rsp = std::make_shared<MsgRspRank>();
        rsp->code = code;
        rsp->data = std::make_shared<MsgRspRank_Data>();
        rsp->data->type = type;
        fill(*rsp->data);
        auto msg = std::make_shared<CSTcpMsg>();
        msg->Rsp = rsp;
        // The reply travels as an event, not through the request's callback, so it reaches
        // whichever managers listen at that moment.
        CEventManager::FireEvent(EventSender(), CMessageEvent::MsgEventRank(msg));
    }

    // The order of these members matters: the sender writes into the request list, so that list is
    // made before the manager and destroyed after it.
    eng::test::EngineHarness h;
    std::vector<std::shared_ptr<MsgReqRank>> sent;
    std::shared_ptr<RankMgr> mgr;
};

TEST_F(RankMgrTest, TheHallAsksSevenTypesAndAgainOnlyAfterTheInterval) {
    Global::rank_mgr()->InitAndUpdateRankData();
    EXPECT_EQ(SentTypes(), (std::vector<int32_t>{1, 2, 3, 4, 5, 43, 44}));
    for (const auto& req : sent) {
        // The hero and equipment rankings, 43 and 44, are asked for without the player's own rank.
        EXPECT_EQ(req->selfRank, req->type != 43 && req->type != 44) << req->type;
        EXPECT_EQ(req->number, 50);
        EXPECT_TRUE(req->suffixStr.empty());
    }
    // Types 1 and 2 alone are answered. The other five stay without a reply, and the later call
    // asks for them again whatever the time.
    Reply(1, 0, [](MsgRspRank_Data&) {});
    Reply(2, 0, [](MsgRspRank_Data&) {});
    sent.clear();
    // Type 2 is answered a second time at 299 s, and the clock then moves to 301 s. Type 1 is past
    // the 300 s, while type 2 is 2 s old and is left out, so the interval runs from the latest
    // reply.
    h.time().Advance(299);
    Reply(2, 0, [](MsgRspRank_Data&) {});  // type 2 answered again: its 300 s start now
    h.time().Advance(2);
    Global::rank_mgr()->InitAndUpdateRankData();
    EXPECT_EQ(SentTypes(), (std::vector<int32_t>{1, 3, 4, 5, 43, 44})) << "type 1 answered 301 s ago, type 2 2 s ago";
}

TEST_F(RankMgrTest, RepliesFollowTheRulesOfTheirType) {
    mgr->InitAndUpdateRankData();
    EventTap<CEvent::RankSuccess, CEvent::RankFail> tap;
    Reply(5, 0, [](MsgRspRank_Data& d) {
        d.rank = 4;
        d.score = 70;
        d.members = {Player(1), Player(2)};
    });
    // Held across the next reply to show that a reader's pointer stays valid and sees the new
    // rows.
    RankMgr::PlayerList* arena = mgr->GetArenaRankDatas();
    ASSERT_NE(arena, nullptr);
    // The new rank 9 is taken, but -1 means that no score was sent, so the 70 of the first reply
    // remains.
    Reply(5, 0, [](MsgRspRank_Data& d) {
        d.rank = 9;
        d.score = -1;
        d.members = {Player(3)};
    });
    EXPECT_EQ(mgr->GetArenaRankDatas(), arena) << "refilled in place";
    ASSERT_EQ(arena->size(), 1u);
    EXPECT_EQ(arena->front()->playerId, 3);
    EXPECT_EQ(mgr->GetOwnRank(ERankType::RANK_TYPE_BATTLE_ZONE_ARENA), 9);
    EXPECT_EQ(mgr->GetOwnScore(ERankType::RANK_TYPE_BATTLE_ZONE_ARENA), 70) << "a score of -1 keeps the old one";

    Reply(3, 0, [](MsgRspRank_Data& d) { d.unionMembers = {std::make_shared<CJsonUnionBase>()}; });
    EXPECT_EQ(mgr->RankUnionData().size(), 1u);

    Reply(13, 0, [](MsgRspRank_Data& d) {
        d.score = 40;
        d.unionMembers = {std::make_shared<CJsonUnionBase>()};
    });
    EXPECT_EQ(mgr->OresWarPoint(), 40);
    // The same score of 40 arrives without any alliance rows. The list is emptied and the points
    // become 0, so the score counts only together with rows.
    Reply(13, 0, [](MsgRspRank_Data& d) { d.score = 40; });
    EXPECT_TRUE(mgr->OresWarUnionData().empty());
    EXPECT_EQ(mgr->OresWarPoint(), 0);

    Reply(43, 0, [](MsgRspRank_Data& d) {
        auto owned = std::make_shared<CJsonHeroRank>();
        owned->role = Player(8);
        // The first entry has no role and so no owner to list, and it is dropped. The second is
        // listed as its owner, with the ranked hero attached.
        d.heroMembers = {std::make_shared<CJsonHeroRank>(), owned};
    });
    RankMgr::PlayerList* heroes = mgr->GetRankDatas(ERankType::RANK_TYPE_HERO_SCORE);
    ASSERT_NE(heroes, nullptr);
    ASSERT_EQ(heroes->size(), 1u);
    EXPECT_EQ(heroes->front()->playerId, 8);
    EXPECT_NE(heroes->front()->HeroRankData, nullptr);

    // A code other than 0 fires RankFail with that code and adds nothing to the successes counted
    // below.
    Reply(1, 7, [](MsgRspRank_Data&) {});
    using Success = CEvent::RankSuccess;
    std::vector<int32_t> types;
    for (const Success& e : tap.Of<Success>()) {
        types.push_back(e.rankType);
    }
    // The events come in the order of the replies. Type 13 appears twice because its empty reply
    // is a success as well.
    EXPECT_EQ(types, (std::vector<int32_t>{5, 5, 13, 13, 43})) << "type 3 fires nothing";
    ASSERT_EQ(tap.Of<CEvent::RankFail>().size(), 1u);
    EXPECT_EQ(tap.Of<CEvent::RankFail>()[0].code, 7);

    // Clearing empties the list that is held above, sets the own rank to -1 and stops the manager
    // from hearing replies.
    mgr->Clear();
    EXPECT_TRUE(arena->empty()) << "a held list is emptied, not replaced";
    EXPECT_EQ(mgr->GetArenaRankDatas(), arena);
    EXPECT_EQ(mgr->GetOwnRank(ERankType::RANK_TYPE_BATTLE_ZONE_ARENA), -1);
    Reply(5, 0, [](MsgRspRank_Data& d) { d.members = {Player(1)}; });
    EXPECT_TRUE(arena->empty()) << "the reply handler went with the clearing";
}

// A hero or equipment row links its owner to the ranked record; the two must not hold each other, or neither is
// ever freed: once the next reply replaces the list, both are gone.
TEST_F(RankMgrTest, ARankedRecordAndItsOwnerAreFreedWithTheirList) {
    mgr->InitAndUpdateRankData();
    struct Case {
        ERankType type;
        bool hero;  // a hero ranking, else an equipment ranking
    };
    for (const Case& c : {Case{ERankType::RANK_TYPE_HERO_SCORE, true}, Case{ERankType::RANK_TYPE_HERO_EQUIP, false}}) {
        SCOPED_TRACE(static_cast<int32_t>(c.type));
        std::weak_ptr<CJsonPlayerBase> owner;
        // A weak pointer to void can watch either kind of record, and it does not keep the record
        // alive.
        std::weak_ptr<void> ranked;
        const auto fill = [&](int64_t id) {
            // The id is copied because the returned function outlives the call that made it. The
            // weak pointers are taken by reference so that they are set when the reply is filled.
            return [&, id](MsgRspRank_Data& d) {
                // This strong pointer ends with the function and the message ends with Reply, so
                // afterwards nothing in the test holds the row.
                std::shared_ptr<CJsonPlayerBase> role = Player(id);
                owner = role;
                if (c.hero) {
                    auto entry = std::make_shared<CJsonHeroRank>();
                    entry->role = role;
                    ranked = entry;
                    d.heroMembers = {entry};
                } else {
                    auto entry = std::make_shared<CJsonHeroEquipRank>();
                    entry->role = role;
                    ranked = entry;
                    d.equipMembers = {entry};
                }
            };
        };
        Reply(static_cast<int32_t>(c.type), 0, fill(8));
        const RankMgr::PlayerList* list = mgr->GetRankDatas(c.type);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->size(), 1u);
        EXPECT_EQ(list->front()->playerId, 8);
        // The row has to carry the very record of the reply, in the field that fits its ranking.
        // The casts give both fields one type to compare.
        EXPECT_EQ(c.hero ? std::static_pointer_cast<void>(list->front()->HeroRankData)
                         : std::static_pointer_cast<void>(list->front()->RankHeroQuip),
                  ranked.lock());
        // Copied before the second reply, because filling that one points owner and ranked at the
        // new records.
        const std::weak_ptr<CJsonPlayerBase> firstOwner = owner;
        const std::weak_ptr<void> firstRanked = ranked;
        Reply(static_cast<int32_t>(c.type), 0, fill(9));
        // The list pointer from the first reply is used again, since the second reply refills the
        // same list.
        ASSERT_EQ(list->size(), 1u);
        EXPECT_EQ(list->front()->playerId, 9);
        EXPECT_TRUE(firstOwner.expired());
        EXPECT_TRUE(firstRanked.expired());
    }
}

TEST_F(RankMgrTest, ARankedHeroOrPieceGoesWithTheRowsThatHeldIt) {
    // A ranked hero or piece names its owner row and the row holds it back (with a screen's model made of it): a
    // reply that replaces the rows, the clearing and the manager's end each free the rows they let go of.
    struct Case {
        int32_t type;
        const char* ends;
    };
    for (const Case& c : {Case{43, "a newer reply"}, Case{44, "a newer reply"}, Case{43, "the clearing"},
                          Case{44, "the clearing"}, Case{43, "the manager's end"}}) {
        SCOPED_TRACE(std::string(c.ends) + ", type " + std::to_string(c.type));
        // A manager of its own, held by a unique pointer, so that one of the cases can end it. Its
        // sender does nothing because this test asks for no ranking.
        auto local = std::make_unique<RankMgr>([](std::shared_ptr<CSTcpMsg>, CSTcpMsg::Callback) {});
        // No request is made here, so listening is started by hand. Without it the fired replies
        // would not fill the list.
        local->ListenToReplies();
        std::weak_ptr<CJsonPlayerBase> row;
        std::weak_ptr<void> entry;
        Reply(c.type, 0, [&](MsgRspRank_Data& d) {
            auto owner = Player(8);
            row = owner;
            if (c.type == 43) {
                auto hero = std::make_shared<CJsonHeroRank>();
                hero->role = owner;
                entry = hero;
                // This model holds the hero and hangs on the row, while the hero names the row as
                // its role. Such a ring of shared pointers is never freed by counting alone, so
                // the manager has to cut it.
                owner->HeroData = std::make_shared<std::shared_ptr<CJsonHeroRank>>(hero);  // a screen's model
                d.heroMembers = {hero};
            } else {
                auto piece = std::make_shared<CJsonHeroEquipRank>();
                piece->role = owner;
                entry = piece;
                owner->HeroEquipData = std::make_shared<std::shared_ptr<CJsonHeroEquipRank>>(piece);
                d.equipMembers = {piece};
            }
        });
        const RankMgr::PlayerList* list = local->GetRankDatas(static_cast<ERankType>(c.type));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->size(), 1u);
        // The listed row is the reply's own owner object. The pointer from lock lives only for
        // this statement and does not keep the row alive for the checks at the end.
        EXPECT_EQ(list->front(), row.lock());
        // The links may be cut only when the row is let go of. A listed row still needs its ranked
        // record.
        EXPECT_FALSE(entry.expired()) << "a listed row keeps its entry";
        if (std::string_view(c.ends) == "a newer reply") {
            Reply(c.type, 0, [&](MsgRspRank_Data& d) {
                if (c.type == 43) {
                    auto hero = std::make_shared<CJsonHeroRank>();
                    hero->role = Player(9);
                    d.heroMembers = {hero};
                } else {
                    auto piece = std::make_shared<CJsonHeroEquipRank>();
                    piece->role = Player(9);
                    d.equipMembers = {piece};
                }
            });
            ASSERT_EQ(list->size(), 1u);
            EXPECT_EQ(list->front()->playerId, 9);
        } else if (std::string_view(c.ends) == "the clearing") {
            local->Clear();
            EXPECT_TRUE(list->empty());
        } else {
            // The list belongs to the manager and is gone after this, so this branch does not read
            // it again.
            local.reset();
        }
        EXPECT_TRUE(row.expired()) << "the row let go of is freed";
        EXPECT_TRUE(entry.expired()) << "its entry is freed";
    }
}

TEST(RankRewardMgrTest, BandsGiveTheFirstRowAndTheTailAboveFifty) {
    eng::test::EngineHarness h;
    auto table = std::make_shared<JCRankReward>();
    std::vector<JCRankRewardData> rows;
    // The band 5 to 8 lies inside 2 to 10, so rank 6 matches two rows and the order of the table
    // decides.
    for (auto [first, last] :
         std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {2, 10}, {5, 8}, {11, 50}, {51, 100}, {101, 200}}) {
        JCRankRewardData row;
        row.rank = {first, last};
        JCItemData item;
        // The item id repeats the first rank of the band, so a reward shows which row it came
        // from.
        item.id = first;
        row.rewards = {item};
        rows.push_back(row);
    }
    table->rank_reward.InsertOrAssign(7, rows);
    RankRewardMgr& mgr = *RankRewardMgr::Instance();
    mgr.SetTableSource([&] { return RankRewardMgr::Tables{table, nullptr}; });
    ASSERT_NE(mgr.GetRewardFromType(7, 6), nullptr);
    EXPECT_EQ(mgr.GetRewardFromType(7, 6)->front().id, 2) << "the first of two rows holding the rank";
    // Rank 500 is past the last band, which ends at 200, and type 8 below has no rows at all. Both
    // give null.
    EXPECT_EQ(mgr.GetRewardFromType(7, 500), nullptr);
    EXPECT_EQ(mgr.GetRewardFromType(8, 1), nullptr);
    // Takes the rows whose band starts above 50. The band 11 to 50 ends exactly there and stays
    // out, which leaves 51 and 101.
    std::vector<JCRankRewardData>& last = mgr.GetLastReward(7);
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[0].rank.front(), 51);
    EXPECT_EQ(last[1].rank.front(), 101);
    // The call for type 8 refills the list that was returned for type 7, so the rows read above
    // are gone. A caller who needs them longer has to copy them.
    EXPECT_EQ(&mgr.GetLastReward(8), &last) << "one shared list";
    EXPECT_TRUE(last.empty());
    // The source gives null for its second table, and the look-up answers null instead of reading
    // from it.
    EXPECT_EQ(mgr.GetSLGConfig(1), nullptr);
}

}  // namespace
}  // namespace wendle::test
