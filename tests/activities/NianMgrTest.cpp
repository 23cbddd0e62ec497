// The year-beast manager: the data derived from its variable (bullet slots, inviters, team map), the invitation
// view, the weapon pictures, the variable pushes, the milestone score and, against the local server, the inviter
// lookup, the team list, the requests' replies and the red dots.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityMgr.h"
#include "activities/NianMgr.h"
#include "alliance/AllianceMgr.h"
#include "app/ports/AlliancePort.h"
#include "app/ports/FeatureGatePorts.h"
#include "app/ports/SessionMgrPorts.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "config/tables/TableTestSupport.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskMgr.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "support/PopupMessages.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/framework/UIScreenLock.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

using Messages = std::vector<std::pair<std::string, EMessageTipsStyle>>;

// Five bullet slots, so the index in use is 5 less the bullets left: two bullets give 3. The
// reward delay of 50000 s is shorter than the 100000 s since the activity's start, which makes the
// end reward due in the server tests.
constexpr const char* kRow = R"({"nian_beast_levelup":{"1":{"id":1,"bulletMultiple":[1,2,3,4,5],)"
                             R"("rate":[1,5,10],"reward":9,"rewardTime":50000}}})";

/// The alliance as far as the year beast asks it: a member set and the refreshes asked for.
class FakeAlliance final : public AlliancePort {
public:
    // Makes a new record on each call with just the id filled in, so tests compare ids and not
    // pointers. An id outside the set gives null, which is how an unknown inviter looks to the
    // year beast.
    std::shared_ptr<CJsonAllianceMember> GetMembers(int64_t playerID) override {
        if (!members.contains(playerID)) {
            return nullptr;
        }
        auto m = std::make_shared<CJsonAllianceMember>();
        m->player_id = playerID;
        return m;
    }
    // Only counts. No member arrives by itself; a test plays the arrival by changing the set.
    void UpdateAllianceData() override { ++refreshes; }

    std::set<int64_t> members;
    int refreshes = 0;
};

// A short form of the variable for the case tables. The value is the score; in the pairs, key 1
// holds the bullets left, key 2 the claim flag and keys 100 to 104 the slot values. The two id
// lists are the players who invited us and those we invited.
struct VarRow {
    VarRow(int32_t v = 0, std::vector<std::pair<int32_t, int32_t>> vals = {}, std::vector<int64_t> from = {},
           std::vector<int64_t> to = {})
        : value(v), values(std::move(vals)), inviters(std::move(from)), invited(std::move(to)) {}
    int32_t value = 0;
    std::vector<std::pair<int32_t, int32_t>> values;
    std::vector<int64_t> inviters;
    std::vector<int64_t> invited;
};

// Turns the short form into the record the manager receives. The times are fixed, so the data test
// can compare them exactly.
std::shared_ptr<CJsonVar> Var(const VarRow& s) {
    auto var = std::make_shared<CJsonVar>();
    var->value = s.value;
    var->last_time = 1767590000;
    var->expire_time = 1767690000;
    // The pair map is made even when it has no entries, while the two id containers below stay
    // null when their lists are empty. Most cases here therefore also run the derivation without
    // invitation data.
    var->values = std::make_shared<eng::OrderedMap<int32_t, int32_t>>();
    for (const auto& [k, v] : s.values) {
        var->values->InsertOrAssign(k, v);
    }
    if (!s.inviters.empty()) {
        // The inviters are the keys of a map, and their mapped value is left at 0; the invited
        // players are a plain list.
        var->I64MapValues = std::make_shared<eng::OrderedMap<int64_t, int64_t>>();
        for (int64_t id : s.inviters) {
            var->I64MapValues->InsertOrAssign(id, 0);
        }
    }
    if (!s.invited.empty()) {
        var->i64Values = std::make_shared<std::vector<int64_t>>(s.invited);
    }
    return var;
}

// A row made by hand for data built directly, without the table registry. The number of slots
// matters here: it is what the bullets left are subtracted from.
std::shared_ptr<const JCNianBeastLevelupData> Row(std::initializer_list<int32_t> slots) {
    auto row = std::make_shared<JCNianBeastLevelupData>();
    row->id = 1;
    row->bulletMultiple = slots;
    return row;
}

// Runs without a server: variables are built by hand and the alliance is the fake one, made anew
// for each test so its refresh count starts at 0.
class NianMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        alliance = std::make_shared<FakeAlliance>();
        AlliancePort::Install(alliance);
    }
    void TearDown() override { AlliancePort::Install(nullptr); }
    // Puts the variable into the cached player data, from which the manager makes its data when
    // first asked. The player record is created if there is none, and an earlier year-beast
    // variable is replaced.
    static void Hold(std::shared_ptr<CJsonVar> var) {
        PlayerInfo& copy = SelfPlayerInfo::Instance()->PlayerInfoCache();
        if (!copy.PlayerData) {
            copy.PlayerData = std::make_shared<CJsonPlayer>();
        }
        copy.PlayerData->time_vars.InsertOrAssign(NianMgr::VAR_YEAR_BEAST, std::move(var));
    }

    eng::test::EngineHarness h;
    std::shared_ptr<FakeAlliance> alliance;
};

TEST_F(NianMgrTest, TheDataInfoDerivesTheBulletSlotsScoreTimesAndClaimFromTheVariable) {
    // The expected values follow the variable: bullets left, index in use, slot values, claimed.
    // In the first case 5 slots less 2 bullets give index 3. In the third, key 100 is present, so
    // five slots are read from keys 100 to 104: 7, then 0 for each of the four missing keys.
    const struct {
        const char* what;
        VarRow var;
        int32_t own;
        int32_t used;
        std::vector<int32_t> slots;
        bool awarded;
    } cases[] = {
        {"two bullets of five",
         {150, {{1, 2}, {100, 10}, {101, 20}, {102, 30}, {103, 40}, {104, 50}}},
         2,
         3,
         {10, 20, 30, 40, 50},
         false},
        {"without key 100 no slot values", {0, {{1, 5}, {101, 20}}}, 5, 0, {}, false},
        {"a missing slot reads 0", {0, {{1, 0}, {100, 7}, {2, 1}}}, 0, 5, {7, 0, 0, 0, 0}, true},
        {"claim flag 0 is not claimed", {0, {{1, 1}, {2, 0}}}, 1, 4, {}, false},
        // A variable without the bullet count reads as no bullets instead of failing.
        {"no values[1]: no bullets", {0, {{100, 3}}}, 0, 5, {3, 0, 0, 0, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The variable is a temporary that ends with this statement, so everything checked below
        // must have been taken over by the data info.
        const NianBeastLevelupDataInfo info(*Var(c.var), Row({1, 2, 3, 4, 5}));
        EXPECT_EQ(info.ownBullet, c.own);
        EXPECT_EQ(info.curIndexBullet, c.used);
        EXPECT_EQ(info.indexBulletList, c.slots);
        EXPECT_EQ(info.isGetAwarded, c.awarded);
        EXPECT_EQ(info.nianScore, c.var.value);
        EXPECT_EQ(info.js_time, 1767590000);
        EXPECT_EQ(info.expire_time, 1767690000);
    }
}

TEST_F(NianMgrTest, UnknownInvitersAskForTheAllianceOncePerRebuildAndTheViewFollowsTheMembers) {
    alliance->members = {5001};
    // Of the three inviters only 5001 is a member. The build splits them into found records and
    // unknown ids, and the unknown ones ask for the alliance.
    const std::shared_ptr<CJsonVar> var = Var({0, {{1, 0}}, {5001, 6001, 6002}, {7001, 7002}});
    NianBeastLevelupDataInfo info(*var, Row({1}));
    ASSERT_EQ(info.invitedAlliances.size(), 1u);
    EXPECT_EQ(info.invitedAlliances[0]->player_id, 5001);
    EXPECT_EQ(info.invitedAllianceIDs, (std::vector<int64_t>{6001, 6002}));
    EXPECT_EQ(info.beInvitedAlliancIDs, (std::vector<int64_t>{7001, 7002}));
    EXPECT_EQ(alliance->refreshes, 1) << "one refresh brings both unknown inviters";
    EXPECT_TRUE(info.IsShowInvitedAllianceView()) << "a found inviter";

    // Built to hold the count still: it remains at the 1 left by the first build, since 5001 is
    // found at once.
    NianBeastLevelupDataInfo none(*Var({0, {{1, 0}}, {5001}}), Row({1}));
    EXPECT_EQ(alliance->refreshes, 1) << "every inviter known: no refresh";

    // Only unknown inviters: false until the members hold one of them.
    alliance->members = {};
    NianBeastLevelupDataInfo unknown(*Var({0, {{1, 0}}, {6001}}), Row({1}));
    EXPECT_EQ(alliance->refreshes, 2);
    EXPECT_FALSE(unknown.IsShowInvitedAllianceView());
    // The same object now answers differently without being rebuilt, so the view looks the unknown
    // ids up again at each call. This is what lets a later alliance push show the view.
    alliance->members = {6001};
    EXPECT_TRUE(unknown.IsShowInvitedAllianceView());

    // Three team members hide the view whatever the invitations; two do not.
    auto member = [](int64_t id, int32_t points) {
        auto m = std::make_shared<YearBeastTeamData>();
        m->id = id;
        m->points = points;
        return m;
    };
    // Two entries are below the limit of three, so the found inviter 5001 still shows the view.
    info.SetYearBeastTeamDataList({member(1, 10), member(2, 20)});
    EXPECT_TRUE(info.IsShowInvitedAllianceView());
    // The list is merged into the map, not put in its place: ids 1 and 2 with 2 and 3 make three
    // entries, and that hides the view.
    info.SetYearBeastTeamDataList({member(2, 25), member(3, 30)});
    ASSERT_EQ(info.YearBeastTeamDataDic.size(), 3u);
    EXPECT_EQ(info.YearBeastTeamDataDic.at(2).points, 25) << "the same id replaces its entry";
    EXPECT_FALSE(info.IsShowInvitedAllianceView());

    // The other way to a hidden view: the team is empty, but nobody has invited the player.
    NianBeastLevelupDataInfo noInvites(*Var({0, {{1, 0}}}), Row({1}));
    EXPECT_FALSE(noInvites.IsShowInvitedAllianceView());
}

TEST_F(NianMgrTest, TheWeaponPictureIsTheLastThresholdReached) {
    eng::SceneObject* obj = eng::SceneObject::Create("Weapon");
    eng::Image* img = obj->AddComponent<eng::Image>();
    // Reads the picture's name back from the helper component on the image's object. No helper
    // means that no picture was set, which reads as an empty name.
    auto shown = [&] {
        const ImageRefHelper* helper = obj->GetComponent<ImageRefHelper>();
        return helper ? helper->ResName() : std::string();
    };
    NianMgr* mgr = NianMgr::Instance();
    // Both ways of setting the picture are tried before the table exists, the one by score and the
    // one by index; neither may set anything.
    mgr->SetWeapn(150, img);
    mgr->SetWeapnByIndex(2, img);
    EXPECT_EQ(shown(), "") << "no table: no picture";

    // The thresholds are lower bounds that include their own value. Score 150 has reached 0 and
    // 100 but not 300, so it shows the second picture; 300 itself shows the third and 99 falls
    // back to the first.
    ASSERT_TRUE(Registered<JCNormal>(R"({"normal":{"nianBeastWeapon":[0,100,300]}})"));
    for (const auto& [score, name] : std::vector<std::pair<int32_t, std::string>>{
             {150, "ui_cj_dns_wuqi02"}, {0, "ui_cj_dns_wuqi01"}, {300, "ui_cj_dns_wuqi03"}, {99, "ui_cj_dns_wuqi01"}}) {
        mgr->SetWeapn(score, img);
        EXPECT_EQ(shown(), name) << score;
    }
    EXPECT_NE(obj->GetComponent<ImageRefHelper>()->ResFullPath().find(NianMgr::ImageWeaponPath), std::string::npos);
    // An index goes straight into the name and is not looked up among the thresholds: 5 gives
    // picture 05 although the table has three entries.
    mgr->SetWeapnByIndex(5, img);
    EXPECT_EQ(shown(), "ui_cj_dns_wuqi05");
    eng::DestroyImmediate(obj);
}

TEST_F(NianMgrTest, APushWithTheVariableRebuildsKeepingTheTeamAndADeletionOnlyPushDoesNothing) {
    ASSERT_TRUE(Registered<JCNianBeastLevelup>(kRow));
    // The variable has to be in the cache before the manager's data is first asked for, because
    // the data is made from it then.
    Hold(Var({100, {{1, 3}}}));
    NianMgr* mgr = NianMgr::Instance();
    ASSERT_NE(mgr->NianBeastLevelupDataInfo(), nullptr) << "made from the cached variable";
    EXPECT_EQ(mgr->NianBeastLevelupDataInfo()->curIndexBullet, 2) << "row 1 has five slots";
    auto member = std::make_shared<YearBeastTeamData>();
    member->id = 7001;
    // The team comes from its own reply and not from the variable, so a rebuild can keep it only
    // by carrying it over. This member shows whether it does.
    mgr->NianBeastLevelupDataInfo()->SetYearBeastTeamDataList({member});

    // A planted count of 4 that any recount would turn into 0, so it tells a push that was ignored
    // from one that only left the data alone.
    RedDotMgr::Instance()->UpdateRedDotInfo(NianMgr::kRedDotFunc, "new_year_20304", 4);
    EventTap<CEvent::YearBeastUpdateDataEvent> tap;
    // Kept to compare identity: getting the same object back means no rebuild, even where the
    // values would be equal.
    const auto before = mgr->NianBeastLevelupDataInfo();
    // A null map of updates is how a push that only deletes variables arrives.
    CEventManager::FireEvent(EventSender(), CEvent::PlayerVarUpdateEnd(nullptr));
    EXPECT_EQ(tap.Size(), 0u);
    EXPECT_EQ(mgr->NianBeastLevelupDataInfo(), before);
    EXPECT_EQ(RedDotMgr::Instance()->GetCountFromType(NianMgr::kRedDotFunc, "new_year_20304"), 4)
        << "not even the red dots";

    // Another variable only: the red dots are recounted (no activity config: 0), the data stays.
    auto other = std::make_shared<eng::OrderedMap<std::string, std::shared_ptr<CJsonVar>>>();
    other->InsertOrAssign("sign", Var({}));
    CEventManager::FireEvent(EventSender(), CEvent::PlayerVarUpdateEnd(other));
    EXPECT_EQ(tap.Size(), 0u);
    EXPECT_EQ(mgr->NianBeastLevelupDataInfo(), before);
    EXPECT_EQ(RedDotMgr::Instance()->GetCountFromType(NianMgr::kRedDotFunc, "new_year_20304"), 0);

    auto update = std::make_shared<eng::OrderedMap<std::string, std::shared_ptr<CJsonVar>>>();
    // The pushed variable differs from the cached one in score and bullets, 200 and 1 against 100
    // and 3, so the score below can only come from the push.
    update->InsertOrAssign(NianMgr::VAR_YEAR_BEAST, Var({200, {{1, 1}}}));
    CEventManager::FireEvent(EventSender(), CEvent::PlayerVarUpdateEnd(update));
    EXPECT_EQ(tap.Size(), 1u);
    ASSERT_NE(mgr->NianBeastLevelupDataInfo(), before);
    EXPECT_EQ(mgr->NianBeastLevelupDataInfo()->nianScore, 200);
    EXPECT_EQ(mgr->NianBeastLevelupDataInfo()->YearBeastTeamDataDic.count(7001), 1u) << "the team map is kept";
    // Compares pointers: the manager holds the very object that was pushed, not a copy of it.
    EXPECT_EQ(mgr->m_timeVar(), update->At(0).second);

    // Unlike the push, this call does not carry the team over. Code that still needs the members
    // has to fetch them again after it.
    mgr->UpdateNianBeastLevelupDataInfo();
    EXPECT_TRUE(mgr->NianBeastLevelupDataInfo()->YearBeastTeamDataDic.empty()) << "an explicit rebuild starts empty";
}

TEST_F(NianMgrTest, TheMilestonesRaiseTheMaxScoreWhichStaysAfterTheGroupsGo) {
    // The extra index splits the group: up to 100 a task is ordinary, above 100 it is a milestone
    // whose goal is a score. The rows are out of order on purpose of the sorting checks, and 100
    // and 101 sit on the two sides of the border.
    ASSERT_TRUE(Registered<JCQuest>(R"({"quest":{)"
                                    R"("3":{"id":3,"groupId":20304,"progress":5,"extraData":{"index":"2"}},)"
                                    R"("1":{"id":1,"groupId":20304,"progress":500,"extraData":{"index":"101"}},)"
                                    R"("4":{"id":4,"groupId":20304,"progress":800,"extraData":{"index":"102"}},)"
                                    R"("2":{"id":2,"groupId":20304,"progress":9,"extraData":{"index":"100"}}}})"));
    auto player = std::make_shared<CJsonPlayer>();
    // Pairs of quest id and state: 0 is still running, 1 waits for its reward and 2 has been
    // claimed.
    for (const auto& [id, state] : std::vector<std::pair<int32_t, int32_t>>{{3, 1}, {1, 1}, {4, 2}, {2, 0}}) {
        auto quest = std::make_shared<CJsonQuest>();
        quest->id = id;
        quest->group = 20304;
        quest->state = state;
        player->quests.InsertOrAssign(id, quest);
    }
    // The quests have to be with the player before InitConfig, which builds the task groups; the
    // assertion after it makes sure that the group exists.
    SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = player;
    TaskMgr::Instance()->InitConfig();
    ASSERT_NE(TaskMgr::Instance()->GetTaskListGroupData(NianMgr::kTaskGroup), nullptr);

    NianMgr* mgr = NianMgr::Instance();
    EXPECT_EQ(mgr->MaxTaskScore(), 0) << "not fetched yet";
    // The maximum is not worked out on reading; this call fetches the group, splits it and takes
    // the largest milestone goal, here 800 out of 500 and 800.
    mgr->SetTaskDataList();
    EXPECT_EQ(mgr->MaxTaskScore(), 800);
    auto ids = [](const std::vector<TaskItemPtr>& tasks) {
        std::vector<int32_t> out;
        for (const TaskItemPtr& t : tasks) {
            out.push_back(t->id);
        }
        return out;
    };
    EXPECT_EQ(ids(mgr->tasks()), (std::vector<int32_t>{2, 3})) << "index 100 or less, by id";
    EXPECT_EQ(ids(mgr->taskGroupDatasScore()), (std::vector<int32_t>{1, 4}));
    EXPECT_TRUE(mgr->IsGetTaskAward()) << "task 4 was claimed";

    TaskMgr::Instance()->Clear();
    ASSERT_EQ(TaskMgr::Instance()->GetTaskListGroupData(NianMgr::kTaskGroup), nullptr);
    // With the group gone there is nothing to fetch. The call must leave the maximum and the
    // ordinary list as they were and not reset them to 0 or empty.
    mgr->SetTaskDataList();
    EXPECT_EQ(mgr->MaxTaskScore(), 800) << "it only grows";
    EXPECT_FALSE(mgr->IsGetTaskAward());
    EXPECT_EQ(ids(mgr->tasks()), (std::vector<int32_t>{2, 3})) << "the filled list stays until the login empties it";
}

// The manager against the local server: the scenario's player is in alliance 77 with members 5001 and 10001; the
// "year_beast" variable names inviter 6001, whom the alliance's push adds after its reply.
class NianServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the tutorial
        // RowJson is virtual and called from SetUp, when the object is complete, so a derived
        // fixture's row is used. Called from a constructor of this class it would give the base
        // row.
        ASSERT_TRUE(Registered<JCNianBeastLevelup>(RowJson()));
        ActivityMgr::InstallPort();
        NianMgr::InstallPort();
        ASSERT_TRUE(net.Start("hall-entries.json"));
        ASSERT_TRUE(net.LogIn());
        // The real alliance manager instead of the fake: a refresh now goes out as a
        // union.GetUnionInfo request, and members arrive with the server's push.
        AllianceMgr::InstallPort();
    }
    /// The event's row table (read once per process run of the registry).
    [[nodiscard]] virtual std::string RowJson() const { return kRow; }
    void TearDown() override {
        AlliancePort::Install(nullptr);
        ActivityMgrPort::Install(nullptr);
        NianMgrPort::Install(nullptr);
    }
    // Separate from SetUp, so that a test can prepare its quests first. A failed ASSERT leaves
    // only this helper, while the failure still counts for the test.
    void LoadActivities() {
        ActivityMgr::Instance()->ReqActivityConfig(false);
        ASSERT_TRUE(net.Pump([] { return ActivityMgr::Instance()->GetConfigFromId(NianMgr::kActivityId) != nullptr; }));
    }
    static int32_t Dot(const char* key) { return RedDotMgr::Instance()->GetCountFromType(NianMgr::kRedDotFunc, key); }

    eng::test::EngineHarness h;
    LocalServerLogin net{h};
};

TEST_F(NianServerTest, TheUnknownInviterAsksForTheAllianceOnceAndItsPushShowsTheViewUntilTheTeamIsFull) {
    LoadActivities();
    EventTap<CEvent::YearBeastTeamDataListEvent> tap;
    NianMgr* mgr = NianMgr::Instance();
    ASSERT_NE(mgr->NianBeastLevelupDataInfo(), nullptr);
    // Used up to the team request only. After that the data is asked of the manager again, as a
    // rebuild may have put another object in its place.
    const NianBeastLevelupDataInfo& info = *mgr->NianBeastLevelupDataInfo();
    EXPECT_EQ(info.curIndexBullet, 3) << "5 slots, 2 bullets";
    EXPECT_EQ(info.indexBulletList, (std::vector<int32_t>{10, 20, 30, 40, 50}));
    EXPECT_EQ(info.invitedAllianceIDs, (std::vector<int64_t>{6001}));
    EXPECT_EQ(info.beInvitedAlliancIDs, (std::vector<int64_t>{7001, 7002}));
    // Inviter 6001 is not a member yet, and the team is empty at this point, so the missing member
    // is what hides the view.
    EXPECT_FALSE(info.IsShowInvitedAllianceView());

    // The condition reads the same data object on each round, so the view turns true through the
    // member lookup alone, with no rebuild in between.
    ASSERT_TRUE(net.Pump([&] { return info.IsShowInvitedAllianceView(); })) << "the push adds the inviter";
    EXPECT_EQ(net.Sent("union.GetUnionInfo"), 1u);
    // The reward delay has passed and nothing is claimed; the invitation view counts; the score is not below the
    // (absent) milestones, so the bullets do not.
    mgr->UpdateRed();
    EXPECT_EQ(Dot("new_year_20304"), 2);
    EXPECT_EQ(Dot("nianTask"), 0);
    EXPECT_EQ(Dot("nianBullect"), 0);

    // The screen is locked as soon as the request is made and freed by the reply. The checks on
    // both sides of the pump show both halves.
    mgr->MsgReqGetYearBeastTeamList();
    EXPECT_TRUE(UIScreenLock::IsLocked());
    ASSERT_TRUE(net.Pump([&] { return tap.Size() == 1; }));
    EXPECT_FALSE(UIScreenLock::IsLocked());
    EXPECT_EQ(mgr->NianBeastLevelupDataInfo()->YearBeastTeamDataDic.size(), 3u);
    EXPECT_FALSE(mgr->NianBeastLevelupDataInfo()->IsShowInvitedAllianceView()) << "three team members";
    // One less than the 2 above: the third team member hides the invitation view, and the due end
    // reward is what remains.
    EXPECT_EQ(Dot("new_year_20304"), 1) << "the reply recounted the red dots";
    EXPECT_EQ(net.Sent("union.GetUnionInfo"), 1u);
    EXPECT_TRUE(mgr->IsGetEndAward()) << "no milestone: every score reaches it";
}

// Tasks 11 (ordinary) and 12 (a milestone of 500) wait for their rewards, milestone 13 (800) runs; the score 150 is
// below the largest milestone and two bullets are left.
TEST_F(NianServerTest, TheRedDotsCountClaimableTasksTheDueRewardAndTheBullets) {
    ASSERT_TRUE(Registered<JCQuest>(R"({"quest":{)"
                                    R"("11":{"id":11,"groupId":20304,"progress":3,"extraData":{"index":"2"}},)"
                                    R"("12":{"id":12,"groupId":20304,"progress":500,"extraData":{"index":"101"}},)"
                                    R"("13":{"id":13,"groupId":20304,"progress":800,"extraData":{"index":"102"}}}})"));
    // The quests are added to the logged-in player's data. Replacing that data, as the milestone
    // test does, would lose the year-beast variable that came with the login.
    const std::shared_ptr<CJsonPlayer>& player = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData;
    ASSERT_TRUE(player);
    for (const auto& [id, state] : std::vector<std::pair<int32_t, int32_t>>{{11, 1}, {12, 1}, {13, 0}}) {
        auto quest = std::make_shared<CJsonQuest>();
        quest->id = id;
        quest->group = 20304;
        quest->state = state;
        player->quests.InsertOrAssign(id, quest);
    }
    TaskMgr::Instance()->InitConfig();
    LoadActivities();
    NianMgr* mgr = NianMgr::Instance();
    // The test makes no SetTaskDataList call of its own, yet the maximum is 800 after this.
    mgr->UpdateRed();
    EXPECT_EQ(mgr->MaxTaskScore(), 800);
    // The task dot counts ordinary tasks, so only 11 is in it; milestone 12 appears in the sum of
    // the activity's own dot below.
    EXPECT_EQ(Dot("nianTask"), 1);
    EXPECT_EQ(Dot("nianBullect"), 1);
    // The sum is 1 + 1 + 1 + 1. The two bullets add 1 together and not 2, and milestone 13 adds
    // nothing while it runs.
    EXPECT_EQ(Dot("new_year_20304"), 4) << "a task, a milestone, the due end reward and the bullets";
    // True for a score of 150 against 800. With no milestones at all the method is true as well,
    // as the alliance test shows, so it does not mean that a milestone exists.
    EXPECT_TRUE(mgr->IsGetEndAward()) << "the own score is below the largest milestone";
    EXPECT_TRUE(mgr->IsCanShoot());
}

/// The event's row with reward delay `delay`.
class NianRewardDelayTest : public NianServerTest, public ::testing::WithParamInterface<int64_t> {
protected:
    // The same five slots as the base row, with the delay taken from the test's parameter. The
    // number is written in full 64 bits, so any wrapping happens after the table has been read.
    [[nodiscard]] std::string RowJson() const override {
        return R"({"nian_beast_levelup":{"1":{"id":1,"bulletMultiple":[1,2,3,4,5],"rewardTime":)" +
               std::to_string(GetParam()) + "}}}";
    }
};

// The reward delay adds to the activity's start (100000 s ago) in 32-bit seconds: 50000 s and 2^32 + 50000 s (which
// wraps to 50000 s) make the end reward due, 200000 s does not.
TEST_P(NianRewardDelayTest, TheEndRewardIsDueOnceStartPlusDelayIsPastIn32BitSeconds) {
    LoadActivities();
    NianMgr::Instance()->UpdateRed();
    // For 200000 s the due time is still 100000 s ahead, so the dot is 0. No milestones are set up
    // here, so the bullets do not count and the end reward alone decides between 0 and 1.
    const int32_t due = GetParam() == 200000 ? 0 : 1;
    EXPECT_EQ(Dot("new_year_20304"), due);
}

// The parameter type is 64 bits wide because the last delay does not fit into 32. Each value runs
// as a test of its own with a new SetUp, so each delay is registered before the manager's data is
// made.
INSTANTIATE_TEST_SUITE_P(Delays, NianRewardDelayTest, ::testing::Values(50000, 200000, 4295017296));

TEST_F(NianServerTest, TheTeamFullRefusalShowsItsMessageAndAFireWithoutDataDoesNothing) {
    EchoTexts texts("T:");
    EventTap<CEvent::YearBeastOpenFireEvent, CEvent::YearBeastUpdateInviteRespEvent> tap;
    NianMgr* mgr = NianMgr::Instance();
    // The refusal raises no event, so the wait is for its message. The lock must be gone by then
    // too, or a refused invitation would leave the screen blocked.
    mgr->MsgReqYearBeastInvite(6001);
    EXPECT_TRUE(UIScreenLock::IsLocked());
    ASSERT_TRUE(net.Pump([] { return !PopupMessages().empty(); }));
    EXPECT_EQ(PopupMessages(), (Messages{{"T:nian_beast_33", EMessageTipsStyle::IDLE}}));
    EXPECT_FALSE(UIScreenLock::IsLocked());
    EXPECT_EQ(net.Body("game.yearBeastInvite"), R"({"invitee":6001})");
    EXPECT_EQ(tap.Size(), 0u);

    mgr->MsgReqYearBeastOpenFire(5);
    // This reply brings neither an event nor a message, so the freed screen lock is the one sign
    // that it was handled.
    ASSERT_TRUE(net.Pump([] { return !UIScreenLock::IsLocked(); }));
    EXPECT_EQ(net.Body("game.yearBeastOpenFire"), R"({"mult":5})");
    EXPECT_EQ(tap.Size(), 0u) << "code 0 without data: no event";
    // The one message is still the refused invitation's, which nothing has cleared since.
    EXPECT_EQ(PopupMessages().size(), 1u) << "and no message";
}

}  // namespace
}  // namespace wendle::test
