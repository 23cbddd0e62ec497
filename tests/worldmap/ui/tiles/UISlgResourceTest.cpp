// The resource point pop-up against the local server: the texts and buttons of each relation, the gathering
// countdown and its end, and what each button hands on or sends.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/JCNormal.gen.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/json/RecordMapper.h"
#include "engine/ui/Image.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "support/EventTap.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/framework/UINoticeTopDialog.h"
#include "util/time/UtilityTime.h"
#include "worldmap/info/SlgPathInfoManager.h"
#include "worldmap/ui/tiles/UISlgResource.h"
#include "worldmap/ui/tiles/UISlgResourceDetails.h"
#include "worldmap/ui/warroom/UISlgDetective.h"
#include "worldmap/ui/warroom/WarRoomServerFixture.h"

namespace wendle::test {
namespace {

using CamType = UISlgResource::ResourceCamType;

// Drives the resource pop-up against the local server, with points built by hand. Point makes a
// free or an occupied point, Open shows it and Press clicks a button under goMainNode; the tests
// then look at the dialogs, the floating messages or the requests sent. Requests are counted by
// name, and a count taken before a press is also the index of the first request after it. The
// march request is filled by the time the pop-up is shown, and gathering and attacking hand that
// same object on to the set-up dialog.
constexpr const char* kPopup = "UISlgResource";
constexpr int64_t kPointId = 9001;
constexpr int64_t kAlly = 44;
// The id alone does not make a stranger: the alliance is given to Point, and one test puts this
// player into the own alliance, 31.
constexpr int64_t kStranger = 60;

class UISlgResourceTest : public WarRoomServerTest {
protected:
    // The occupants' names and the teams in the reply are not set by Point, so the tests'
    // expectations have to agree with this scenario.
    [[nodiscard]] const char* Scenario() const override { return "resource-popup.json"; }
    void SetUp() override {
        // An override does not run the base's SetUp by itself, and the tables and row below are
        // added on top of it.
        WarRoomServerTest::SetUp();
        // Kind 1 weighs 2 per unit: 7200 take 3600 units, at 10 a second an hour.
        AddJsonTable<JCNormal>(R"({"normal":{"slg_mili_action_begin":3,"slgResourceWeight":[2,4]}})");
        row.id = 301;
        row.type = 1;
        row.lv = 3;
        row.speed = 1;
        // Differs from the 7200 a point holds, so the text 7200/9000 shows which number stands on
        // which side.
        row.reserves = 9000;
        row.extraData = std::make_shared<JCSlgResourceDataEx>();
        row.extraData->name = "res_name";
        row.extraData->icon = "res_icon";
    }

    /// A point at (40, 41) holding 7200 of `row`, occupied by `owner` (0: free) of alliance `unionId`, its gathering
    /// from an hour ago to `left` seconds from now with a capacity of `cap`.
    ResourceInfo Point(int64_t owner, int64_t unionId = 0, int32_t left = 60, int32_t cap = 600) {
        ResourceInfo p;
        p.Id = kPointId;
        p.Pos = {40, 41};
        p.Cap = 7200;
        p.SubTypeID = row.id;
        p.Level = row.lv;
        // Refers to the fixture's row, so the points in a test's case list stay good for as long
        // as the test runs.
        p.jcsResourceData = &row;
        p.OwnerId = owner;
        // A free point keeps the defaults for occupant, times and capacity, and the pop-up has to
        // do without them.
        if (owner != 0) {
            p.slgPlayerInfo = std::make_shared<SlgPlayerInfo>();
            p.slgPlayerInfo->playerId = owner;
            // Id and alliance are all that is filled in; the record has no name, so a name on
            // display was looked up elsewhere.
            p.slgPlayerInfo->unionId = unionId;
            // With the default `left` of 60 the gathering takes 120 s and is half done: 300 of
            // 600.
            p.OccupyTime = kNow - 60;
            p.gatherCompletedTime = kNow + left;
            p.TeamCap = cap;
        }
        return p;
    }
    UISlgResource* Open(const ResourceInfo& p) {
        auto* dlg = OpenShown<UISlgResource>(kPopup, p);
        h.RunFrames(2);
        return dlg;
    }
    /// The shown ones of the buttons and the progress block, in the layout's order.
    std::vector<std::string> ShownParts() {
        std::vector<std::string> out;
        CGameUI* dlg = mgr->Get(kPopup);
        for (const char* b : {"btnGather", "btnDetective", "btnReturn", "btnBattle", "btnInfo", "goGatherCompCode"}) {
            // Without a pop-up the list is empty, which is why the tests check the result of Open
            // first.
            if (dlg && warroom::ActiveAt(&dlg->GameObject(), std::string("goMainNode/") + b)) {
                out.emplace_back(b);
            }
        }
        return out;
    }
    // The parameter hides the fixture's `row`; here it is the name of a node.
    bool RowShown(const char* row) {
        CGameUI* dlg = mgr->Get(kPopup);
        return dlg && warroom::ActiveAt(&dlg->GameObject(), std::string("goMainNode/") + row);
    }
    bool Press(const std::string& button) { return ui.Click(std::string(kPopup) + "/goMainNode/" + button); }
    CGameUI* Shown(const char* name) { return warroom::ShownDialog(*mgr, name); }
    /// How many floating messages read the text of `key`.
    static size_t Messages(const char* key) { return WarRoomServerTest::Shown(std::string(key)); }
    static std::string TextOf(const eng::Text* t) { return t ? t->text() : "<none>"; }
    static std::string Sprite(const eng::Image* img) {
        // A missing image and an image without the helper both read as an empty name.
        const auto* helper = img ? img->GetComponent<ImageRefHelper>() : nullptr;
        return helper ? helper->ResName() : "";
    }
    static std::string SpriteRoot(const eng::Image* img) {
        const auto* helper = img ? img->GetComponent<ImageRefHelper>() : nullptr;
        return helper ? helper->DefaultRoot() : "";
    }
    /// Closes what is open and lets the frame end destroy it.
    void CloseAll() {
        for (const char* name : {kPopup, "UISlgGoOutTo", "UISlgDetective", "UISlgResourceDetails"}) {
            if (CGameUI* d = mgr->Get(name)) {
                d->Dispose();
            }
        }
        h.RunFrames(2);
    }

    JCSlgResourceData row;
    // Openings made by Open do not show up here: six rounds of opening and closing in the first
    // test leave six events.
    EventTap<CEvent::OnShowOrCloseUI> closes;
};

TEST_F(UISlgResourceTest, TheTextsAndButtonsOfEachRelation) {
    struct Case {
        const char* what;
        ResourceInfo point;
        CamType type;
        std::vector<std::string> shown;
        std::string player;
        std::string alliance;  // "" with its row hidden
    };
    // 31 is the player's own alliance, 32 another one and 0 none. Ownership goes before alliance:
    // the own point is Return although its alliance is the own one too. Owner 777 has no name to
    // look up, so its label stays empty, but it is treated like any stranger.
    for (const Case& c : std::vector<Case>{
             {"free", Point(0), CamType::Gather, {"btnGather"}, "", ""},
             {"own",
              Point(kPlayerId, 31),
              CamType::Return,
              {"btnReturn", "btnInfo", "goGatherCompCode"},
              "Me",
              "Wolves"},
             {"ally", Point(kAlly, 31), CamType::Union, {"goGatherCompCode"}, "Ally", "Wolves"},
             {"stranger",
              Point(kStranger, 32),
              CamType::Detective,
              {"btnDetective", "btnBattle"},
              "Stranger[b]",
              "Owls"},
             {"stranger without alliance",
              Point(61, 0),
              CamType::Detective,
              {"btnDetective", "btnBattle"},
              "Loner",
              ""},
             {"occupant without a record", Point(777, 0), CamType::Detective, {"btnDetective", "btnBattle"}, "", ""},
         }) {
        SCOPED_TRACE(c.what);
        UISlgResource* dlg = Open(c.point);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->resourceCamType(), c.type);
        EXPECT_EQ(ShownParts(), c.shown);
        EXPECT_EQ(TextOf(dlg->_txtPos.get()), "(40,41)");
        EXPECT_EQ(TextOf(dlg->_txtCamNum.get()), "7200/9000") << "the point's amount against the row's reserves";
        EXPECT_EQ(TextOf(dlg->_txtInfoShow.get()), c.point.NameLevel());
        EXPECT_EQ(Sprite(dlg->_imgIcon.get()), "res_icon");
        EXPECT_EQ(SpriteRoot(dlg->_imgIcon.get()), UISlgResource::kIconFolder);
        // The stranger's recorded name is Stranger<b>; the label has square brackets in place of
        // the angle ones, so the text cannot be read as a tag.
        EXPECT_EQ(TextOf(dlg->_txtPlayer.get()), c.player) << "plain text, never a tag";
        // An empty alliance here means that the whole row is hidden, not shown with an empty text.
        EXPECT_EQ(RowShown("goUnionRow"), !c.alliance.empty());
        if (!c.alliance.empty()) {
            EXPECT_EQ(TextOf(dlg->_txtPlayerUnin.get()), SlgMapTileMgr::GetServiceInfoName(5) + c.alliance);
        }
        const bool free = c.point.OwnerId == 0;
        EXPECT_EQ(RowShown("goCamTimeRow"), free);
        if (free) {
            // 7200 at a weight of 2 are 3600 units, and at the row's speed of 1 a second they take
            // 3600 s, which reads 01:00:00.
            EXPECT_EQ(TextOf(dlg->_txtCamTimeNum.get()), "01:00:00") << "the whole amount's time";
            EXPECT_EQ(TextOf(dlg->_txtCamTime.get()), "txtCamTime") << "no countdown: the layout's text";
        }
        // The request is already filled before any button is pressed. It is read through the
        // dialog, so not after the click that closes it below.
        const auto& req = dlg->reqMarchData();
        EXPECT_EQ(req->player_id, kPlayerId);
        ASSERT_NE(req->point, nullptr);
        EXPECT_EQ(req->point->x, 40);
        EXPECT_EQ(req->point->y, 41);
        EXPECT_EQ(req->target_id, kPointId);
        EXPECT_EQ(req->targetType, 2);
        ASSERT_TRUE(ui.Click("UISlgResource/imgMask"));
        h.RunFrames(2);
        EXPECT_EQ(mgr->Get(kPopup), nullptr) << "every close disposes";
    }
    // One event for each of the six cases: a close announced twice or not at all would change the
    // sum.
    EXPECT_EQ(closes.Count<CEvent::OnShowOrCloseUI>(), 6u);
    ASSERT_FALSE(closes.Of<CEvent::OnShowOrCloseUI>().empty());
    EXPECT_FALSE(closes.Of<CEvent::OnShowOrCloseUI>().back().isShow);
}

TEST_F(UISlgResourceTest, TheCountdownShowsTimeAndProgressAndItsEndClosesAndAsksForTheZones) {
    // An hour and a half in: 60 of 120 s gone, half of the capacity 600 gathered.
    UISlgResource* dlg = Open(Point(kPlayerId, 31, 60, 600));
    ASSERT_NE(dlg, nullptr);
    // The display runs one second ahead of the 60 s left, as the pop-up closes a second after the
    // end: 61 s read 01:01. The progress goes by the real times, 60 / 120 * 600 = 300.
    EXPECT_EQ(TextOf(dlg->_txtCamTime.get()), "T:slg_res_text_11:01:01");
    EXPECT_EQ(TextOf(dlg->_txtGatherCam.get()), "T:slg_res_text_8:300/600");
    EXPECT_FLOAT_EQ(dlg->_imgJiNDu->fillAmount(), 0.5F);
    // Both counts are taken before the clock moves, so whatever the opening caused is left out.
    const size_t zones = net.Sent("game.slgLoadZoneMap");
    const size_t shown = closes.Count<CEvent::OnShowOrCloseUI>();
    Utility::SetServerTime(kNow + 60);
    h.RunFrames(2);
    // The gathering is over at this second, but the pop-up closes only with the next one.
    EXPECT_EQ(TextOf(dlg->_txtCamTime.get()), "T:slg_res_text_11:00:01");
    EXPECT_NE(Shown(kPopup), nullptr) << "one second is left";
    Utility::SetServerTime(kNow + 61);
    h.RunFrames(2);
    EXPECT_EQ(mgr->Get(kPopup), nullptr);
    EXPECT_EQ(closes.Count<CEvent::OnShowOrCloseUI>(), shown + 1);
    ASSERT_FALSE(closes.Of<CEvent::OnShowOrCloseUI>().empty());
    EXPECT_FALSE(closes.Of<CEvent::OnShowOrCloseUI>().back().isShow);
    // Waits for the first request; the frames after it give a repeated one the chance to show up
    // in the exact count.
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.slgLoadZoneMap") > zones; }));
    h.RunFrames(3);
    EXPECT_EQ(net.Sent("game.slgLoadZoneMap"), zones + 1) << "once, however many frames followed";
}

TEST_F(UISlgResourceTest, ACapacityOfNoneGivesAnEmptyBar) {
    UISlgResource* dlg = Open(Point(kAlly, 31, 60, 0));
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(TextOf(dlg->_txtGatherCam.get()), "T:slg_res_text_8:0/0");
    // A plain 0 / 0 in floating point would be NaN, which equals nothing and would fail here.
    EXPECT_FLOAT_EQ(dlg->_imgJiNDu->fillAmount(), 0.0F);
}

TEST_F(UISlgResourceTest, AContextWithoutAPointKeepsTheLayoutAndRunsNoCountdown) {
    UISlgResource* dlg = OpenShown<UISlgResource>(kPopup);
    ASSERT_NE(dlg, nullptr);
    h.RunFrames(3);
    // None is the state in which no point was read. Without a point there is no end time either,
    // and the pop-up must not take that for a gathering that is over.
    EXPECT_EQ(dlg->resourceCamType(), CamType::None);
    EXPECT_NE(Shown(kPopup), nullptr);
}

TEST_F(UISlgResourceTest, GatherHandsTheRequestAndThePointOnAndCloses) {
    UISlgResource* dlg = Open(Point(0));
    ASSERT_NE(dlg, nullptr);
    // Taken while the pop-up is alive, as it closes during this test and dlg must not be used
    // after that.
    const auto req = dlg->reqMarchData();
    ASSERT_TRUE(Press("btnGather"));
    ASSERT_TRUE(Until([&] { return Shown("UISlgGoOutTo") != nullptr; }));
    CGameUI* setUp = Shown("UISlgGoOutTo");
    EXPECT_EQ(warroom::RequestOf(setUp), req) << "the very request";
    EXPECT_EQ(req->marchType, static_cast<int32_t>(PathType::Collect));
    EXPECT_EQ(req->targetType, 2);
    // The point travels as the single argument, beside the request; an attack passes no argument.
    ASSERT_EQ(setUp->uicontext->args.size(), 1u);
    const auto* point = std::any_cast<ResourceInfo>(&setUp->uicontext->args[0]);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->Id, kPointId);
    h.RunFrames(2);
    EXPECT_EQ(mgr->Get(kPopup), nullptr);
}

TEST_F(UISlgResourceTest, AMarchAlreadyBoundThereStopsTheGathering) {
    // The point's id is put in as the march's target, since the own march has to be bound for this
    // very point to stop the gathering.
    const auto line = eng::json::ParseRecord<MarchingLineData>(R"({"id":5,"start":501,"end":1002,"type":1,"target":)" +
                                                               std::to_string(kPointId) + "}");
    ASSERT_TRUE(line);
    SlgPathInfoManager::Instance()->UpdateSelfPathInfo({*line});
    ASSERT_NE(Open(Point(0)), nullptr);
    ASSERT_TRUE(Press("btnGather"));
    h.RunFrames(2);
    EXPECT_EQ(Messages("slg_map_text_78"), 1u);
    EXPECT_EQ(Shown("UISlgGoOutTo"), nullptr);
    // A refusal leaves the pop-up open, unlike a gathering that goes through.
    EXPECT_NE(Shown(kPopup), nullptr);
}

TEST_F(UISlgResourceTest, AttackingAndScoutingAnAllyAreRefused) {
    // An occupant of the own alliance shows neither button; the handlers check again all the same.
    UISlgResource* dlg = Open(Point(kStranger, 31));
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->resourceCamType(), CamType::Union);
    dlg->OnBtnBattle();
    dlg->OnBtnDetective();
    h.RunFrames(2);
    // Two handlers and two different texts, each shown once, and no dialog opened by either.
    EXPECT_EQ(Messages("slg_map_text_76"), 1u);
    EXPECT_EQ(Messages("slg_map_text_77"), 1u);
    EXPECT_EQ(Shown("UISlgGoOutTo"), nullptr);
    EXPECT_EQ(Shown("UISlgDetective"), nullptr);
}

TEST_F(UISlgResourceTest, AttackOpensTheSetUpWithTheWarningAndKeepsThePopUp) {
    UISlgResource* dlg = Open(Point(kStranger, 32));
    ASSERT_NE(dlg, nullptr);
    const auto req = dlg->reqMarchData();
    ASSERT_TRUE(Press("btnBattle"));
    ASSERT_TRUE(Until([&] { return Shown("UISlgGoOutTo") != nullptr; }));
    EXPECT_EQ(warroom::RequestOf(Shown("UISlgGoOutTo")), req);
    // The warning goes inside the request, so the set-up dialog needs no argument for it.
    EXPECT_EQ(req->tipStr, "T:slg_map_text_75");
    // An attack on an occupied point is sent as Collect, the same type as gathering at a free one.
    EXPECT_EQ(req->marchType, static_cast<int32_t>(PathType::Collect));
    EXPECT_TRUE(Shown("UISlgGoOutTo")->uicontext->args.empty());
    h.RunFrames(2);
    EXPECT_NE(mgr->Get(kPopup), nullptr) << "the pop-up stays";
}

TEST_F(UISlgResourceTest, ScoutingSendsAReconMarchAndCloses) {
    ASSERT_NE(Open(Point(kStranger, 32)), nullptr);
    ASSERT_TRUE(Press("btnDetective"));
    ASSERT_TRUE(Until([&] { return Shown("UISlgDetective") != nullptr; }));
    auto* detective = dynamic_cast<UISlgDetective*>(Shown("UISlgDetective"));
    ASSERT_NE(detective, nullptr);
    const auto* info = std::any_cast<DetectiveInfo>(&detective->uicontext->customContex);
    ASSERT_NE(info, nullptr);
    // The name is handed on as recorded, with its angle brackets; the square ones belong to the
    // pop-up's own label.
    EXPECT_EQ(info->name, "Stranger<b>");
    ASSERT_NE(info->endPos, nullptr);
    EXPECT_EQ(info->endPos->x, 40);
    EXPECT_EQ(info->endPos->y, 41);
    // Counted after the scouting dialog is up, so what follows is the work of the action handed to
    // it.
    const size_t marches = net.Sent("game.slgMarch");
    ASSERT_EQ(detective->uicontext->args.size(), 1u);
    // Runs the action by hand in place of a press in the scouting dialog. This any_cast throws if
    // the argument is not exactly a std::function<void()>, which fails the test.
    std::any_cast<std::function<void()>>(detective->uicontext->args[0])();
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.slgMarch") > marches; }));
    EXPECT_NE(net.Body("game.slgMarch", marches).find(R"("marchType":0)"), std::string::npos)
        << net.Body("game.slgMarch", marches);
    h.RunFrames(2);
    EXPECT_EQ(mgr->Get(kPopup), nullptr);
}

TEST_F(UISlgResourceTest, TheScoutingActionDoesNothingOnceThePopUpIsGone) {
    ASSERT_NE(Open(Point(kStranger, 32)), nullptr);
    ASSERT_TRUE(Press("btnDetective"));
    ASSERT_TRUE(Until([&] { return Shown("UISlgDetective") != nullptr; }));
    // Copied out, so that the test holds the action when the pop-up is gone; at() throws if there
    // is no argument.
    const auto action = std::any_cast<std::function<void()>>(Shown("UISlgDetective")->uicontext->args.at(0));
    mgr->Get(kPopup)->Dispose();
    h.RunFrames(2);
    // Without this the rest would prove nothing, as the action is meant to work while the pop-up
    // lives.
    ASSERT_EQ(mgr->Get(kPopup), nullptr);
    const size_t marches = net.Sent("game.slgMarch");
    action();
    h.RunFrames(2);
    EXPECT_EQ(net.Sent("game.slgMarch"), marches);
}

TEST_F(UISlgResourceTest, RecallAsksThenSendsTheOwnIdThePointAndTeamNought) {
    ASSERT_NE(Open(Point(kPlayerId, 31)), nullptr);
    // The index of the recall sent after the confirmation, used to read its body below.
    const size_t recalls = net.Sent("game.slgReCallTeam");
    ASSERT_TRUE(Press("btnReturn"));
    ASSERT_TRUE(Until([] { return !ConfirmText().empty(); }));
    EXPECT_EQ(ConfirmText(), "T:slg_map_text_19");
    ASSERT_TRUE(Confirm("btn1"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.slgReCallTeam") > recalls; }));
    // The whole body is compared, order of the fields included, so a field added to the request
    // has to be added here.
    EXPECT_EQ(net.Body("game.slgReCallTeam", recalls), R"({"player_id":10001,"targetId":9001,"tid":0})");
    h.RunFrames(2);
    EXPECT_EQ(mgr->Get(kPopup), nullptr);
}

TEST_F(UISlgResourceTest, InfoAsksForTheTeamsOfAnOwnOccupationAndOpensTheDetails) {
    UISlgResource* dlg = Open(Point(kPlayerId, 31));
    ASSERT_NE(dlg, nullptr);
    const size_t asks = net.Sent("game.slgGetMarchTeamData");
    ASSERT_TRUE(Press("btnInfo"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.slgGetMarchTeamData") > asks; }));
    // The own id is not sent: playerId is 0, and the target names the point.
    EXPECT_EQ(net.Body("game.slgGetMarchTeamData", asks), R"({"playerId":0,"target":9001})");
    // The details open with the teams from the reply, so the wait has to pump the network and not
    // just run frames.
    ASSERT_TRUE(net.Pump([&] { return Shown("UISlgResourceDetails") != nullptr; }));
    auto* details = dynamic_cast<UISlgResourceDetails*>(Shown("UISlgResourceDetails"));
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->resourceInfo().Id, kPointId);
    ASSERT_NE(details->resourceInfo().soldierTeams, nullptr);
    // Point sets no teams, so these two can only have come with the reply.
    EXPECT_EQ(details->resourceInfo().soldierTeams->size(), 2u) << "the reply's teams";
    EXPECT_NE(mgr->Get(kPopup), nullptr) << "the pop-up stays";
    // A point that is not among the own occupations asks for nothing.
    CloseAll();
    ResourceInfo other = Point(kPlayerId, 31);
    // The owner is still the player, but the id is another: being shown as the owner is not enough
    // to ask for the teams.
    other.Id = 9002;
    ASSERT_NE(Open(other), nullptr);
    ASSERT_TRUE(Press("btnInfo"));
    h.RunFrames(2);
    // There is no event to wait for when nothing is sent, so the total is checked after two
    // frames: still the one request from above.
    EXPECT_EQ(net.Sent("game.slgGetMarchTeamData"), asks + 1);
}

TEST_F(UISlgResourceTest, AMapTapOnAStoredPointOpensThePopUpWithItsRecord) {
    // The position has to be the tile tapped below, (40, 41), or the tap finds no point; 41 * 500
    // + 40 = 20540.
    const auto unit =
        eng::json::ParseRecord<ZoneUnitData>(R"({"type":2,"uuid":9001,"pos":20540,"owner":0,"cap":7200})");
    ASSERT_TRUE(unit);
    // Has to be stored before the tap, which names just a tile: id and owner come from this
    // record, and owner 0 is what makes the type Gather.
    SlgResourceInfoManager::Instance()->UpdateResourceInfo({*unit});
    const size_t shows = closes.Count<CEvent::OnShowOrCloseUI>();
    SlgMapTileMgr::Instance()->OpenUnitUI({40, 41});
    ASSERT_TRUE(Until([&] { return Shown(kPopup) != nullptr; })) << "the name the map opens is registered";
    auto* dlg = dynamic_cast<UISlgResource*>(Shown(kPopup));
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->resourceInfo().Id, kPointId);
    EXPECT_EQ(dlg->resourceCamType(), CamType::Gather);
    // Opening by a tap on the map announces itself with one event, which the openings by Open do
    // not.
    ASSERT_EQ(closes.Count<CEvent::OnShowOrCloseUI>(), shows + 1);
    EXPECT_TRUE(closes.Of<CEvent::OnShowOrCloseUI>().back().isShow) << "the opener's";
}

TEST_F(UISlgResourceTest, HelpOpensTheNoticeWithItsTexts) {
    ASSERT_NE(Open(Point(0)), nullptr);
    ASSERT_TRUE(Press("btnDes"));
    ASSERT_TRUE(Until([&] { return Shown("UINoticeTopDialog") != nullptr; }));
    auto* notice = dynamic_cast<UINoticeTopDialog*>(mgr->Get("UINoticeTopDialog"));
    ASSERT_NE(notice, nullptr);
    // Checked first, since reading through an empty optional is undefined.
    ASSERT_TRUE(notice->_showParam.has_value());
    EXPECT_EQ(notice->_showParam->title, "T:wc_help_t");
    EXPECT_EQ(notice->_showParam->desc, "T:slg_wound_28");
}

}  // namespace
}  // namespace wendle::test
