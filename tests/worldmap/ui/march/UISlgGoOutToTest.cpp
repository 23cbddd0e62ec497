// The march set-up dialog opened by name on its synthesised layout: the first fill and when it comes again, the march
// time, the march button's checks and confirmations in their order, the close after the hand-over, and the creep
// reward block.
#include <any>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "config/items/JCItemData.gen.h"
#include "config/items/JCProp.gen.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "engine/app/Files.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/WorldMapRecords.gen.h"
#include "support/EventTap.h"
#include "support/PopupMessages.h"
#include "support/TestPaths.h"
#include "ui/framework/UIPopupSlgDialog.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/SlgPathInfoManager.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/march/MarchContext.h"
#include "worldmap/ui/march/SlgGoOutPercentSettingModel.h"
#include "worldmap/ui/march/UIGoOutSoldierItem.h"
#include "worldmap/ui/march/UIGoOutSoldierList.h"
#include "worldmap/ui/march/UISlgGoOutModel.h"
#include "worldmap/ui/march/UISlgGoOutPercentSettingData.h"
#include "worldmap/ui/march/UISlgGoOutTo.h"
#include "worldmap/ui/march/UISlgMonsterAwardCell.h"
#include "worldmap/ui/march/UISlgMonsterAwardNode.h"
#include "worldmap/ui/WorldMapDialogs.h"
#include "worldmap/ui/WorldMapUiFixture.h"

namespace wendle::test {
namespace {

// Infantry of three rows at levels 1 to 3, power 10 each.
constexpr const char* kSoldiers = R"({"slg_soldier": {
    "201": {"id": 201, "type": 2, "level": 1, "capactiy": 2, "power": 10},
    "202": {"id": 202, "type": 2, "level": 2, "capactiy": 2, "power": 10},
    "203": {"id": 203, "type": 2, "level": 3, "capactiy": 2, "power": 10}}})";

constexpr const char* kName = "UISlgGoOutTo";

// Opens the dialog by name through the UI manager, with no server behind it. The player owns 30 of
// 201 and six of 203 and may send 10, so an automatic fill gives 6 + 4. The battle phase is not
// running, and the refusal message is what shows that a march was handed over.
class GoOutToTest : public WorldMapUiTest {
protected:
    GoOutToTest() {
        RegisterWorldMapDialogs();
        AddTable<JCSlgSoldier>(kSoldiers);
        // The own city at 125250, cell (250, 250); a march of at most 10.
        auto login = eng::json::ParseRecord<MsgRspLogin>(
            R"({"code":0,"data":{"account":{"server_id":5,"player_id":77},"player":{"player_id":77,)"
            R"("base2":{"building_attr":{"3":10}},"time_vars":{"SLG_Point":{"value":125250}},)"
            R"("soldier":{"201":{"type":201,"lev":1,"number":30},"203":{"type":203,"lev":3,"number":6}}}}})");
        // A constructor cannot use the `ASSERT` macros, so a failed parse is reported here and the
        // guard below keeps it from being dereferenced.
        EXPECT_TRUE(login) << login.error();
        if (login) {
            // The login record feeds two places: the player's own data, with city and limit, and
            // the unit manager, with the soldiers to choose from.
            SelfPlayerInfo::Instance()->Login(*login);
            SlgUnitMgr::Instance()->InitByLogin(*login);
        }
        // The map's 500 cells a side turn server positions into cells.
        auto* tiles = eng::SceneObject::Create("Tilemap")->AddComponent<eng::Tilemap>();
        // 500 cells a side, running from -250. A server position is row times 500 plus column:
        // 125250 = 250 * 500 + 250, the city's cell.
        tiles->SetCellBounds({{-250, -250, 0}, {500, 500, 1}});
        SlgMapTileMgr::Instance()->SetTilemap(tiles);
    }

    // The target lies 3 and 4 cells from the city, a distance of exactly 5. The optional tip and
    // recommended power are not set, so the march button asks nothing.
    static std::shared_ptr<SlgReqMarchData> Request() {
        auto req = std::make_shared<SlgReqMarchData>();
        req->player_id = 77;
        req->point = std::make_shared<Pos>(Pos{253, 254});
        req->target_id = 9;
        req->targetType = 4;
        req->marchType = static_cast<int32_t>(PathType::Monster);
        return req;
    }
    /// Opens the dialog with `req` (and `args`) and steps until it shows; the dialog, or null.
    UISlgGoOutTo* Open(const std::shared_ptr<SlgReqMarchData>& req, std::vector<std::any> args = {}) {
        auto ctx = MarchContext(req);
        ctx->args = std::move(args);
        // The arguments are put on the context before this call, because the dialog reads them
        // when it is shown.
        mgr->OpenUI(kName, std::move(ctx), false);
        Until([&] { return Dialog() != nullptr; });
        // Clones share the template's name: each row gets a name of its own for the driver.
        if (UISlgGoOutTo* ui = Dialog()) {
            for (size_t i = 0; i < ui->SoldierList()->SoldierItems().size(); ++i) {
                ui->SoldierList()->SoldierItems()[i]->GameObject().SetName("row" + std::to_string(i));
            }
        }
        return Dialog();
    }
    // Null while the dialog is hidden as well as when it is gone. `mgr->Get(kName)` tells the two
    // apart: after `Close()` the manager still has the dialog, after a dispose it has not.
    [[nodiscard]] UISlgGoOutTo* Dialog() const {
        auto* ui = dynamic_cast<UISlgGoOutTo*>(mgr->Get(kName));
        return ui && ui->IsShow() ? ui : nullptr;
    }
    // The chosen soldiers as type and number, in the model's own order, so a comparison also
    // checks which kind was taken first.
    [[nodiscard]] static std::vector<std::pair<int32_t, int32_t>> Picks(const UISlgGoOutModel* model) {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (const auto& s : model->SelectSoldier()) {
            out.emplace_back(s->type, s->number);
        }
        return out;
    }
    /// The counts the rows show, in row order.
    [[nodiscard]] static std::vector<std::pair<int32_t, int32_t>> Rows(const UISlgGoOutTo* ui) {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (const auto& row : ui->SoldierList()->SoldierItems()) {
            // Rows that are switched off or have nothing chosen are skipped, which makes the
            // result comparable with `Picks`. The number comes from the row's text, so this checks
            // what the player sees and not what the model holds.
            if (row && row->GameObject().ActiveSelf() && row->GetChooseCnt() > 0) {
                out.emplace_back(row->UnitType(), std::stoi(TextOf(row->_txtNumber.get())));
            }
        }
        return out;
    }
    // Returns whether the button took the click; a march that is then refused still gives true.
    bool PressMarch() { return ui.Click("UISlgGoOutTo/goRight/_btnGoOut"); }
    /// The world-map confirmation's text, or "" while none shows.
    static std::string ConfirmText() {
        UIPopupSlgDialog* d = UIPopupSlgDialog::Instance();
        return d && d->IsShow() && d->txtDesc ? d->txtDesc->text() : "";
    }
    /// Presses the confirmation's button `button` ("btn0" cancel, "btn1" OK) once it shows, and lets it go.
    bool Confirm(const char* button) {
        if (!Until([] { return !ConfirmText().empty(); })) {
            return false;
        }
        // The next question may follow in the same popup without a gap, so waiting for it to
        // disappear would not be enough. The text changes in both cases: to "" when it closes, or
        // to the next question. Two questions in a row with the same text would time out here.
        const std::string answered = ConfirmText();
        if (!ui.Click(UIPopupSlgDialog::Instance()->GameObject(), button)) {
            return false;
        }
        return Until([&] { return ConfirmText() != answered; });
    }
    /// How often the floating messages showed the text of `key`.
    static size_t Said(const std::string& key) {
        // Counts all messages shown since the last clear, so a test that checks several marches
        // has to clear them in between.
        size_t n = 0;
        for (const auto& [msg, style] : PopupMessages()) {
            n += msg == Localization::GetText(key) ? 1 : 0;
        }
        return n;
    }
    /// The hand-over to the world-map manager: outside the battle phase it answers with this refusal.
    static size_t Sent() { return Said("slg_map_text_69"); }
};

TEST_F(GoOutToTest, TheFirstShowFillsTheMarchAndTheRowsShowIt) {
    // The flag is static and outlives a dialog. It decides whether an opening fills the march, and
    // the fill switches it off.
    EXPECT_TRUE(UISlgGoOutTo::FirstOpen()) << "true at program start";
    EventTap<CEvent::ClickAutoSelect, CEvent::SlgGoOutPercentSelectSoldier> tap;
    UISlgGoOutTo* dialog = Open(Request());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetLayer(), &CUILayer::DIALOGUE_WINDOW);
    // No ratio is remembered, so the automatic choice is asked for and the ratio fill is not.
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"ClickAutoSelect"}));
    EXPECT_FALSE(UISlgGoOutTo::FirstOpen());
    // The model took the fill: it was enabled before the dialog's showing. The strongest kind first.
    UISlgGoOutModel* model = dialog->Model();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(&model->GameObject(), &dialog->GameObject());
    // All six of level 3 go first, then four of the thirty of level 1 bring the march to its limit
    // of 10.
    EXPECT_EQ(Picks(model), (std::vector<std::pair<int32_t, int32_t>>{{203, 6}, {201, 4}}));
    EXPECT_EQ(Rows(dialog), (std::vector<std::pair<int32_t, int32_t>>{{203, 6}, {201, 4}}));
    EXPECT_EQ(TextOf(dialog->SoldierList()->_txtQueueCnt.get()), "10/10");
    // The fighting power, 10 soldiers at 10 each, stands directly behind the key:
    // `slg_march_text_57` followed by `100`.
    EXPECT_EQ(TextOf(dialog->SoldierList()->_txtFightingCnt.get()), "T:slg_march_text_57100");
}

TEST_F(GoOutToTest, OnItsAuthoredLayoutTheDialogTakesTheLayoutsModelAndTheRowsGoUnderTheContent) {
    const auto bytes = eng::Files::ReadAll(eng::test::SourceDir() + kWorldMapLayouts + "UISlgGoOutTo.json");
    ASSERT_TRUE(bytes);
    auto tree = eng::ParseLayout(*bytes);
    ASSERT_TRUE(tree) << tree.error();
    tree->active = false;  // the framework shows a dialog once its component is on
    std::vector<std::string> problems;
    eng::SceneObject* root = eng::LayoutBuilder::Build(*tree, canvas, &problems);
    ASSERT_NE(root, nullptr);
    for (const std::string& p : problems) {
        // Problems elsewhere in the layout are tolerated; one that names the soldier column fails
        // the test.
        EXPECT_EQ(p.find("goRight"), std::string::npos) << p;  // the soldier column is complete
    }
    UISlgGoOutModel* authored = root->GetComponent<UISlgGoOutModel>();
    ASSERT_NE(authored, nullptr);
    auto* dialog = root->AddComponent<UISlgGoOutTo>();
    // The context is set while the tree is still inactive. Activating it shows the dialog, which
    // reads the request at that moment.
    dialog->uicontext = MarchContext(Request());
    root->SetActive(true);
    // The dialog uses the model already in the layout instead of adding a second one, whose choice
    // the rest of the layout would not see.
    EXPECT_EQ(dialog->Model(), authored);
    EXPECT_EQ(Picks(authored), (std::vector<std::pair<int32_t, int32_t>>{{203, 6}, {201, 4}}));
    EXPECT_EQ(Rows(dialog), (std::vector<std::pair<int32_t, int32_t>>{{203, 6}, {201, 4}}));
    for (const auto& row : dialog->SoldierList()->SoldierItems()) {
        EXPECT_EQ(row->GameObject().parent(), dialog->SoldierList()->_content.get());
    }
    // The row template stays hidden; the visible rows are its clones.
    EXPECT_FALSE(Shown(dialog->SoldierList()->_goSoldierItem.get()));
    EXPECT_EQ(TextOf(dialog->SoldierList()->_txtQueueCnt.get()), "10/10");
}

TEST_F(GoOutToTest, ARatioRememberedFillsByItAndOneThatCannotBeMetIsForgotten) {
    struct Case {
        UnitPercentMap ratio;
        const char* event;
        bool remembered;
        std::vector<std::pair<int32_t, int32_t>> picks;
    };
    const std::vector<Case> cases = {
        {{{ESlgUnitType::Soldier, 50}}, "SlgGoOutPercentSelectSoldier", true, {{203, 5}}},  // half of 10
        {{{ESlgUnitType::Tank, 50}}, "ClickAutoSelect", false, {{203, 6}, {201, 4}}},       // no tanks owned
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // The fill of the previous case switched the flag off, and without it this opening would
        // leave the march empty.
        UISlgGoOutTo::FirstOpen() = true;
        // Each case saves a map of its own, since the singleton keeps the pointer it is given.
        SlgGoOutPercentSettingModel::Instance().SaveUnitPercentSetting(std::make_shared<UnitPercentMap>(c.ratio));
        EventTap<CEvent::ClickAutoSelect, CEvent::SlgGoOutPercentSelectSoldier> tap;
        UISlgGoOutTo* dialog = Open(Request());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(tap.Names(), (std::vector<std::string>{c.event}));
        EXPECT_EQ(Picks(dialog->Model()), c.picks);
        // A ratio that yields no soldiers is dropped for good: the toggle goes off and the
        // automatic choice takes over, so the next opening does not try it again.
        EXPECT_EQ(SlgGoOutPercentSettingModel::Instance().UsePercent, c.remembered);
        dialog->Dispose();
        // The dialog must be gone from the manager, or the next `Open` would get this one back
        // with its old choice.
        Until([&] { return mgr->Get(kName) == nullptr; });
    }
}

TEST_F(GoOutToTest, TheCloseButtonBringsTheFillBackAReShowKeepsTheChoiceAndAnyOtherEndLeavesItOff) {
    UISlgGoOutTo* dialog = Open(Request());
    ASSERT_NE(dialog, nullptr);
    // Row 0 shows the soldiers of 203, so one press takes the march from 10 to 9, a choice an
    // automatic fill would not make.
    ASSERT_TRUE(ui.Click("UISlgGoOutTo/goRight/goList/_content/row0/_btnSub"));
    const auto chosen = Picks(dialog->Model());
    ASSERT_EQ(dialog->Model()->GoOutSoldierCnt(), 9);

    // Starts after the first opening, so it counts only the fills that follow.
    EventTap<CEvent::ClickAutoSelect> tap;
    // `Close()` hides the dialog and the manager keeps it, model and choice included. The next
    // opening shows the same object.
    dialog->Close();
    Until([&] { return Dialog() == nullptr; });
    ASSERT_EQ(Open(Request()), dialog) << "the same dialog again";
    EXPECT_EQ(tap.Size(), 0u);
    EXPECT_EQ(Picks(dialog->Model()), chosen) << "a re-show keeps the choice";
    EXPECT_EQ(Rows(dialog), chosen);

    // The close button goes further than `Close()`: it removes the dialog and sets the flag, so
    // the next opening starts with a fresh fill.
    ASSERT_TRUE(ui.Click("UISlgGoOutTo/btnClose"));
    Until([&] { return mgr->Get(kName) == nullptr; });
    EXPECT_TRUE(UISlgGoOutTo::FirstOpen());
    dialog = Open(Request());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(tap.Size(), 1u) << "filled again";
    EXPECT_EQ(dialog->Model()->GoOutSoldierCnt(), 10);

    // The flag was switched off by the fill just before, and a plain dispose does not set it
    // again. The new dialog therefore starts with an empty march.
    dialog->Dispose();  // not by the close button
    Until([&] { return mgr->Get(kName) == nullptr; });
    EXPECT_FALSE(UISlgGoOutTo::FirstOpen());
    dialog = Open(Request());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(tap.Size(), 1u) << "no fill after an end other than the close button";
    EXPECT_EQ(dialog->Model()->GoOutSoldierCnt(), 0);
}

TEST_F(GoOutToTest, TheMarchTimeComesFromTheDistanceToTheTarget) {
    UISlgGoOutTo* dialog = Open(Request());
    ASSERT_NE(dialog, nullptr);
    // The square root of 3 * 3 + 4 * 4. The start is the player's own city from the login, not a
    // field of the request.
    EXPECT_FLOAT_EQ(UISlgGoOutTo::GetTargetDistance(*Request()), 5.0F) << "(250, 250) to (253, 254)";
    EXPECT_EQ(dialog->MarchTime(), 18);
    EXPECT_EQ(TextOf(dialog->SoldierList()->_txtTimeCnt.get()), "00:00:18");

    // A resource tile's record comes with the first argument; anything else there resets it.
    ResourceInfo tile;
    tile.Id = 44;
    tile.Cap = 100;
    dialog->Close();
    Until([&] { return Dialog() == nullptr; });
    // The same dialog is shown again and reads its arguments anew on this showing.
    ASSERT_EQ(Open(Request(), {std::any(tile)}), dialog);
    EXPECT_EQ(dialog->TargetResource().Id, 44);
    dialog->Close();
    Until([&] { return Dialog() == nullptr; });
    // An argument of another type must not leave the previous tile's record behind: without the
    // reset, `Id` would still be 44.
    ASSERT_EQ(Open(Request(), {std::any(7)}), dialog);
    EXPECT_EQ(dialog->TargetResource().Id, 0);
}

TEST_F(GoOutToTest, WithoutAMarchRequestTheDialogLogsAndShowsNothing) {
    eng::test::LogCapture log;
    // The context carries a plain number where a request is expected. The dialog still opens, but
    // the model gets no march data.
    mgr->OpenUI(kName, std::make_shared<UIContex>(std::any(5)), false);
    Until([&] { return Dialog() != nullptr; });
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_TRUE(log.Contains("UISlgGoOutTo: the context is not a march request"));
    EXPECT_EQ(Dialog()->Model()->OriginalMarchData(), nullptr);
    // The flag stays set, so the fill is not used up by an opening that had nothing to fill.
    EXPECT_TRUE(UISlgGoOutTo::FirstOpen()) << "no fill without a request";
}

TEST_F(GoOutToTest, TheMarchButtonRefusesAnEmptyOrOversizedMarchAndKeepsTheDialog) {
    struct Case {
        int32_t count;
        const char* key;
    };
    UISlgGoOutTo* dialog = Open(Request());
    ASSERT_NE(dialog, nullptr);
    for (const Case& c : {Case{0, "slg_map_text_66"}, Case{11, "slg_map_text_67"}}) {
        SCOPED_TRACE(c.key);
        // Clears the ten soldiers filled on opening, so the count set next is the whole march: 0
        // is empty, and 11 is one more than the limit of 10.
        dialog->Model()->Initialize();
        // Goes straight to the model, past the rows, which is how the count can get above the
        // limit.
        dialog->Model()->SyncGoOutSoldierCnt(201, c.count);
        ASSERT_TRUE(PressMarch());
        EXPECT_EQ(Said(c.key), 1u);
        EXPECT_EQ(Sent(), 0u);
        EXPECT_EQ(Dialog(), dialog);
    }
    // The last message is the one for the oversized march.
    EXPECT_EQ(PopupMessages().back().second, EMessageTipsStyle::ERROR);
}

TEST_F(GoOutToTest, TheRequestsTipComesFirstThenTheWeakMarchWarningAndEitherCancelSendsNothing) {
    struct Case {
        const char* what;
        std::string tip;
        int32_t recommended;  // the choice's power is 100
        std::vector<const char*> asked;
        std::vector<const char*> answers;
        bool sent;
    };
    // The warning compares the march's power of 100 with 0.8 of the recommended: 125 gives exactly
    // 100 and passes, while 126 gives 100.8 and asks. The tip has its own question, which comes
    // first, and a cancel there means the power is never asked about.
    const std::vector<Case> cases = {
        {"no tip, power enough", "", 125, {}, {}, true},
        {"power exactly 0.8 of the recommended asks nothing", "", 125, {}, {}, true},
        {"weak march cancelled", "", 126, {"T:slg_monster_21"}, {"btn0"}, false},
        {"weak march confirmed", "", 126, {"T:slg_monster_21"}, {"btn1"}, true},
        {"tip cancelled", "Far away", 126, {"Far away"}, {"btn0"}, false},
        {"tip confirmed, weak march cancelled",
         "Far away",
         126,
         {"Far away", "T:slg_monster_21"},
         {"btn1", "btn0"},
         false},
        {"both confirmed", "Far away", 500, {"Far away", "T:slg_monster_21"}, {"btn1", "btn1"}, true},
        {"tip confirmed, power enough", "Far away", 100, {"Far away"}, {"btn1"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // `Sent` counts messages, so those of the previous case have to go first.
        UIPopupMessage::Clear(true);
        // A cancelled case leaves the flag off. Set here, it makes each opening fill the march to
        // the power of 100 that the table counts on.
        UISlgGoOutTo::FirstOpen() = true;
        auto req = Request();
        req->tipStr = c.tip;
        req->recommendNum = c.recommended;
        UISlgGoOutTo* dialog = Open(req);
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->Model()->GoOutSolderFighting(), 100);
        ASSERT_TRUE(PressMarch());
        // `asked` and `answers` run in step. `Confirm` returns only once the text has changed, so
        // the next round cannot take the old question for the new one.
        for (size_t i = 0; i < c.asked.size(); ++i) {
            ASSERT_TRUE(Until([] { return !ConfirmText().empty(); }));
            EXPECT_EQ(ConfirmText(), c.asked[i]);
            ASSERT_TRUE(Confirm(c.answers[i]));
        }
        // Gives a question that should not come two frames to appear before its absence is
        // checked.
        h.RunFrames(2);
        EXPECT_EQ(ConfirmText(), "") << "nothing more is asked";
        EXPECT_EQ(Sent(), c.sent ? 1u : 0u);
        EXPECT_EQ(Dialog() == nullptr, c.sent) << "the dialog closes right after the hand-over";
        // The fill switched the flag off, so finding it on again shows that the dialog closed
        // itself the way the button does. After a cancel it is still open and the flag still off.
        EXPECT_EQ(UISlgGoOutTo::FirstOpen(), c.sent) << "closed as the close button closes";
        // Clears away the dialog that a cancelled case leaves open, so the next case gets a new
        // one.
        if (UISlgGoOutTo* left = dynamic_cast<UISlgGoOutTo*>(mgr->Get(kName))) {
            left->Dispose();
        }
        Until([&] { return mgr->Get(kName) == nullptr; });
    }
}

TEST_F(GoOutToTest, OnceTheMarchIsSentTheMarchButtonFiresNothing) {
    UISlgGoOutTo* dialog = Open(Request());
    ASSERT_NE(dialog, nullptr);
    // Fired by hand, with no march sent: the event alone puts the dialog into its sent state.
    CEventManager::FireEvent(EventSender(), CEvent::SlgMarchSuccess{});
    EventTap<CEvent::ClickMarchButton> tap;
    // The button still takes the click but passes nothing on, so a second press cannot send the
    // march twice. The dialog stays open.
    ASSERT_TRUE(PressMarch());
    EXPECT_EQ(tap.Size(), 0u);
    EXPECT_EQ(Dialog(), dialog);
}

TEST_F(GoOutToTest, ARewardBlockOfThreeGivesCellsZeroAndTwoTheEvenBackground) {
    // The rewards below refer to item 4001, so its table row has to exist before the cells are
    // filled.
    AddTable<JCProp>(R"({"prop": {"4001": {"id": 4001, "type": 1}}})");
    eng::SceneObject* root = Build("Pop", UISlgMonsterAwardNode::Widgets("Node"));
    ASSERT_NE(root, nullptr);
    auto* node = root->FindChild("Node")->GetComponent<UISlgMonsterAwardNode>();
    ASSERT_NE(node, nullptr);
    std::vector<JCItemData> rewards(3);
    for (size_t i = 0; i < rewards.size(); ++i) {
        rewards[i].type = 1;
        rewards[i].id = 4001;
        rewards[i].number = static_cast<int64_t>(i + 1);
    }
    // The chances are in hundredths of a percent: 5000 is shown as 50% and 100 as 1%.
    node->SetInfo(rewards, {5000, 2500, 100}, "Rewards");
    EXPECT_EQ(TextOf(node->_txtTitle1.get()), "Rewards");
    ASSERT_EQ(node->Cells().size(), 3u);
    std::vector<bool> even;
    std::vector<std::string> chances;
    for (const auto& cell : node->Cells()) {
        EXPECT_EQ(cell->GameObject().parent(), node->_grid.get());
        EXPECT_TRUE(Shown(cell.get()));
        // The background marks cells with an even index, counted from 0, which in a block of three
        // are the first and the last.
        even.push_back(Shown(cell->GameObject().FindChild("goBg")));
        chances.push_back(TextOf(cell->GameObject().FindChild("txtP")->GetComponent<eng::Text>()));
    }
    EXPECT_EQ(even, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(chances, (std::vector<std::string>{"50%", "25%", "1%"}));
    EXPECT_FALSE(Shown(node->_cell.get())) << "the template is hidden";

    // A reward without its chance is left out, with a logged error.
    eng::test::LogCapture log;
    node->SetInfo(rewards, {100}, "More");
    // The second call adds to the block instead of replacing it: three cells from before plus the
    // one reward that has a chance make four.
    EXPECT_EQ(node->Cells().size(), 4u);
    EXPECT_TRUE(log.Contains("3 rewards but 1 chances"));
}

}  // namespace
}  // namespace wendle::test
