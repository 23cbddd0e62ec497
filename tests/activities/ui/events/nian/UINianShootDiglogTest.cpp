// The year-beast shooting game: starting a round by the charge gauge, the rate and the fire button, the shot
// results and their markers, the round's end with its result views and weapon tip, a reopened round, and the
// count-up of the result.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/NianMgr.h"
#include "activities/ui/events/nian/NianBullectCell.h"
#include "activities/ui/events/nian/NianFixture.h"
#include "activities/ui/events/nian/NumberAnimator.h"
#include "activities/ui/events/nian/UINianShootDiglog.h"
#include "config/Extends.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/app/LocalSettings.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "engine/ui/UiSnapshot.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/catalog/PlayerDataEvents.gen.h"
#include "events/CEventManager.h"
#include "player/TaskItemData.h"
#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/shared/UIPopupReward.h"

namespace wendle::test::nian {
namespace {

// Both names serve as keys to the fake server's log: a test waits for a request by name, counts
// how often it was sent and reads its body.
constexpr const char* kSeq = "game.yearBeastRandomOpenFireSeq";
constexpr const char* kFire = "game.yearBeastOpenFire";

// Tests share one pattern: set ammunition, round record, event row or stored keys, open the
// dialog, then drive it and read its widgets. Input comes either through real presses and server
// replies or through Shot, which skips the network and delivers a result directly.
class NianShootTest : public NianTest {
protected:
    // Runs a tenth of a second after opening so the first frames have passed before a test reads
    // widgets. The result can be null, so callers assert it before use.
    UINianShootDiglog* OpenShoot() {
        UINianShootDiglog* d = Open<UINianShootDiglog>();
        Run(0.1);
        return d;
    }
    static bool Gray(CGameUI* d, const char* name) {
        // A missing widget, or one without the component, reads as not grey, the same as an
        // enabled button.
        auto* g = W<GrayGraphics>(d, name);
        return g && g->IsGray();
    }
    /// Bullet cell `i`: ring, multiple and score texts.
    static std::vector<std::string> Cell(CGameUI* d, int i) {
        // Cells count from 0, so the second bullet's ring text is at goGrid/Bullect1/txtWen.
        const std::string c = "goGrid/Bullect" + std::to_string(i) + "/";
        return {Txt(d, c + "txtWen"), Txt(d, c + "txtOrder"), Txt(d, c + "txtScore")};
    }
    /// A shot's reply: the record already counts the shot, then the event.
    static void Shot(int32_t shotsLeft, std::initializer_list<int32_t> order, int32_t ring) {
        // The record must change before the event fires, because the event carries just the ring.
        // The dialog works out which bullet was shot from the shots left: 6 - left - 1, so 4 left
        // means position 1 and 0 left means position 5.
        Round(shotsLeft, order);
        CEventManager::FireEvent(EventSender(), CEvent::YearBeastOpenFireEvent(ring));
    }
    static eng::LocalSettings& Settings() { return eng::LocalSettings::Get(); }
    /// Gives the event's current state record a row of its own (the record keeps it until it is rebuilt).
    static void Row(std::vector<int32_t> multiples, std::vector<int32_t> rates) {
        // Copies the row before changing it, since the current one is shared through a pointer and
        // may be the config table's own. The record then points at the copy and the table keeps
        // its values.
        auto row = std::make_shared<JCNianBeastLevelupData>(*NianMgr::Instance()->NianBeastLevelupDataInfo()->_config);
        row->bulletMultiple = std::move(multiples);
        row->rate = std::move(rates);
        NianMgr::Instance()->NianBeastLevelupDataInfo()->_config = std::move(row);
    }
    /// The text the player sees on the widget whose path ends with `suffix`; "<hidden>" when none is on screen.
    static std::string OnScreen(const std::string& suffix) {
        // The first match in canvas order wins, so a suffix must be long enough to name one
        // widget. The "<hidden>" result keeps an absent widget apart from a visible one with empty
        // text.
        for (const eng::UiSnapshotCanvas& c : eng::UiSnapshot::Capture().canvases) {
            for (const eng::UiSnapshotWidget& w : c.widgets) {
                if (w.path.ends_with(suffix)) {
                    return w.text;
                }
            }
        }
        return "<hidden>";
    }
    /// How many logged lines contain `text`.
    static size_t Lines(const eng::test::LogCapture& log, const std::string& text) {
        // Counts lines, not occurrences: a line that holds the text twice still counts once.
        const auto lines = log.Messages();
        return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&text](const auto& line) {
            return line.second.find(text) != std::string::npos;
        }));
    }
    /// Stores a round in progress under `owner`.
    static void Stored(const std::string& owner, std::vector<int> rings, int bei) {
        // The owner key decides whether the other keys are believed on reopening. A ring of 0
        // stands for a bullet not yet shot, and `bei` is a position in the rates, not the rate
        // itself: with rates 1, 2 and 5, position 2 means x5.
        Settings().SetString(UINianShootDiglog::kOwnerKey, owner);
        for (size_t i = 0; i < rings.size(); ++i) {
            Settings().SetInt("PlayerInfoScore" + std::to_string(i), rings[i]);
        }
        Settings().SetInt("PlayerInfobei", bei);
    }
};

TEST_F(NianShootTest, ARoundStartsOnTheReleaseOfAChargeWithSixAmmunitionAndShowsItsMultiples) {
    Ammo(5);
    UINianShootDiglog* d = OpenShoot();
    ASSERT_TRUE(d);
    EXPECT_TRUE(On(d, "goStateNode1"));
    EXPECT_EQ(Cell(d, 0), (std::vector<std::string>{"?", "x1", "0T:nian_beast_17"})) << "the default order";
    EXPECT_EQ(Cell(d, 5)[1], "x6");
    // The press itself lands, so Press returns true; it is the charge that must not begin.
    ASSERT_TRUE(ui.Press("imgShowLi"));
    EXPECT_FALSE(d->IsCharging()) << "five are not enough";
    ui.Release();
    // Leaves time for a wrongly sent request to show up before the count of zero is checked.
    Run(0.2);
    EXPECT_EQ(net.Sent(kSeq), 0u);

    Ammo(6);
    ASSERT_TRUE(ui.Press("imgShowLi"));
    EXPECT_TRUE(d->IsCharging());
    EXPECT_TRUE(On(d, "goTexiao1"));
    EXPECT_FALSE(On(d, "imgGun1"));
    EXPECT_EQ(Cell(d, 2)[0], "?");
    EXPECT_EQ(Cell(d, 2)[2], "?") << "the score hides while charging";
    // The gauge moves half its length per second. After 1 s it stands at 0.5, at 2 s it is full,
    // and at 2.5 s it has fallen back by 0.25 to 0.75. The tolerance of 0.05 equals a tenth of a
    // second of charging.
    Run(1.0);
    EXPECT_NEAR(d->ChargeFill(), 0.5f, 0.05f);
    Run(1.5);
    EXPECT_TRUE(d->IsFang()) << "past full the gauge falls";
    EXPECT_NEAR(d->ChargeFill(), 0.75f, 0.05f);
    // The gauge resets in the release itself, before any reply, so these checks need no frame in
    // between.
    ui.Release();
    EXPECT_FALSE(d->IsCharging());
    EXPECT_FALSE(d->IsFang());
    EXPECT_FLOAT_EQ(d->ChargeFill(), 0.0f);
    ASSERT_TRUE(Settled(kSeq));
    EXPECT_EQ(net.Sent(kSeq), 1u);
    // The state changes on the reply, not on the release, hence the wait.
    ASSERT_TRUE(Until([d] { return d->ShootType() == UINianShootDiglog::EShootType::ShootType2; }));
    EXPECT_TRUE(On(d, "goStateNode2"));
    EXPECT_FALSE(On(d, "goStateNode1"));
    // The order the fake server deals, which replaces the default x1 to x6. Rings stay "?" because
    // dealing reveals the multiples alone.
    const std::vector<std::string> dealt = {"x3", "x1", "x2", "x6", "x5", "x4"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Cell(d, i)[1], dealt[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(Cell(d, i)[0], "?") << i;
    }
}

TEST_F(NianShootTest, TheRateCyclesAndCostsSixShotsAndFireSendsItOnceEveryHalfSecond) {
    // One short of the 12 that rate x2 costs, yet enough for x1. The price is six times the rate.
    Ammo(11);
    Round(6, {3, 1, 2, 6, 5, 4});
    UINianShootDiglog* d = OpenShoot();
    ASSERT_TRUE(d);
    EXPECT_EQ(Txt(d, "txtBeiCount"), "x1");
    EXPECT_EQ(Txt(d, "txtFireDes"), "cost 6");
    EXPECT_FALSE(Gray(d, "btnFire"));
    ASSERT_TRUE(ui.Click("btnChoseBei"));
    EXPECT_EQ(d->IndexBei(), 1);
    EXPECT_EQ(Txt(d, "txtBeiCount"), "x2");
    EXPECT_EQ(Txt(d, "txtFireDes"), "cost 12");
    EXPECT_TRUE(Gray(d, "btnFire")) << "11 cannot pay 12";
    ASSERT_TRUE(ui.Click("btnFire"));
    // Longer than the half second between shots, so the zero below comes from the grey button and
    // not from that interval.
    Run(0.6);
    EXPECT_EQ(net.Sent(kFire), 0u) << "a greyed fire button does nothing";
    ASSERT_TRUE(ui.Click("btnChoseBei"));
    // Two more clicks go from x2 to x5 and back round to x1.
    ASSERT_TRUE(ui.Click("btnChoseBei"));
    EXPECT_EQ(Txt(d, "txtBeiCount"), "x1") << "wraps after the last rate";

    Ammo(20);
    ASSERT_TRUE(ui.Click("btnChoseBei"));
    EXPECT_FALSE(Gray(d, "btnFire"));
    // Puts more than half a second between this shot and any earlier tap.
    Run(0.6);
    ASSERT_TRUE(ui.Click("btnFire"));
    EXPECT_TRUE(On(d, "effectFire"));
    EXPECT_TRUE(On(d, "goStateNode2/imgGunFire"));
    EXPECT_FALSE(On(d, "goStateNode2/imgGun"));
    EXPECT_FALSE(eng::UiPresser::ReachPoint("btnFire")) << "the request's screen lock holds off a second tap";
    // Once the request is settled the screen lock no longer covers the button. The next click
    // therefore reaches it, and the half-second interval is what stops the second shot.
    ASSERT_TRUE(Settled(kFire));
    ASSERT_TRUE(ui.Click("btnFire"));
    Run(0.1);
    EXPECT_EQ(net.Sent(kFire), 1u) << "the second shot came within 0.5 s";
    // The body carries the rate, 2, and not its position, 1.
    EXPECT_EQ(net.Body(kFire), R"({"mult":2})");
    // One sound for two taps: the refused tap stays silent too.
    ASSERT_EQ(audio->played.size(), 1u);
    EXPECT_EQ(audio->played[0].name, "shootGun");
    EXPECT_EQ(audio->played[0].group, Extends::ToGroup(EVoiceType::UnitOrder));
    EXPECT_FLOAT_EQ(audio->played[0].volume, 0.5f);
    Run(0.6);
    EXPECT_FALSE(On(d, "effectFire")) << "the effect goes after 0.5 s";
    EXPECT_TRUE(On(d, "goStateNode2/imgGun"));
    // Five shots are left after the first, so its position is 6 - 5 - 1 = 0.
    ASSERT_TRUE(Until([d] { return d->HuanList()[0] == 7; })) << "the server's ring 7 on the first bullet";
    // The total multiplies the whole round by one rate, so a change after the first shot would
    // also revalue the shots already made.
    EXPECT_TRUE(Gray(d, "btnChoseBei")) << "the rate is locked after a shot";
    ASSERT_TRUE(ui.Click("btnChoseBei"));
    EXPECT_EQ(d->IndexBei(), 1);
    // What is stored is the position, matching IndexBei, so that reopening can restore it.
    EXPECT_EQ(Settings().GetInt("PlayerInfobei"), 1);
    EXPECT_EQ(Settings().GetInt("PlayerInfoScore0"), 7);
}

TEST_F(NianShootTest, AShotFillsItsCellAddsToTheTotalAndMarksItsRing) {
    Round(6, {1, 3, 2, 6, 5, 4});
    UINianShootDiglog* d = OpenShoot();
    ASSERT_TRUE(d);
    ASSERT_TRUE(ui.Click("btnChoseBei"));  // rate 2
    Shot(4, {1, 3, 2, 6, 5, 4}, 7);        // the second bullet, x3
    // Ring 7 times multiple 3 times rate 2 gives 42. The cell below shows 21, because its score
    // leaves the rate out.
    EXPECT_EQ(d->AllHuanNum(), 42);
    EXPECT_EQ(Cell(d, 1), (std::vector<std::string>{"7", "x3", "21T:nian_beast_17"}));
    auto* wen = W<eng::Image>(d, "goGrid/Bullect1/imgWen");
    ASSERT_TRUE(wen);
    EXPECT_EQ(wen->color(), NianBullectCell::BULE);
    EXPECT_EQ(W<eng::Image>(d, "goGrid/Bullect0/imgWen")->color(), NianBullectCell::GRAY);
    EXPECT_TRUE(On(d, "goGrid/Bullect1/goShootDown"));
    ASSERT_EQ(d->TargetingCells().size(), 1u);
    const eng::SceneObject* marker = d->TargetingCells()[0].get();
    ASSERT_TRUE(marker);
    EXPECT_TRUE(marker->ActiveSelf());
    // The marker hangs under the target image, so its anchored position can be read as an offset
    // from the target.
    EXPECT_EQ(marker->transform().parent(), &W<eng::Image>(d, "imgTargeting")->transform());
    const eng::Vector2 at = marker->GetComponent<eng::RectTransform>()->AnchoredPosition();
    const float radius = std::hypot(at.x, at.y);
    // Ring 7 lies between (10 - 7) * 20 = 60 and 80 from the centre; the 0.01 absorbs float
    // rounding.
    EXPECT_GE(radius, 60.0f - 0.01f);
    EXPECT_LE(radius, 80.0f + 0.01f);

    ASSERT_TRUE(SetDebugSwitch(true));
    eng::test::LogCapture log;
    // Three shots left puts this one at position 2. Marking accepts rings 1 to 10, while the cell
    // shows whatever number arrives.
    Shot(3, {1, 3, 2, 6, 5, 4}, 11);
    EXPECT_TRUE(log.Contains("Invalid ring number: 11"));
    EXPECT_EQ(d->TargetingCells().size(), 1u) << "no marker for ring 11";
    EXPECT_EQ(Cell(d, 2)[0], "11") << "the cell still takes the number";
}

TEST_F(NianShootTest, TheSixthShotEndsTheRoundWithTheResultAndTheWeaponTipOfAChangedStage) {
    Round(6, {1, 2, 3, 4, 5, 6});
    UINianShootDiglog* d = OpenShoot();
    ASSERT_TRUE(d);
    ASSERT_TRUE(ui.Click("btnChoseBei"));  // rate 2
    // Five shots fill positions 0 to 4 and leave the round one short of its end, so the stored
    // keys can be checked while they still exist.
    for (int left = 5; left >= 1; --left) {
        Shot(left, {1, 2, 3, 4, 5, 6}, 10);
    }
    EXPECT_TRUE(Settings().HasKey("PlayerInfobei"));
    EXPECT_EQ(Settings().GetInt("PlayerInfoScore4"), 10);
    // The first score stage became claimable since the dialog first drew it.
    TaskItemPtr stage = NianMgr::Instance()->taskGroupDatasScore().at(0);
    // The change has to fall between opening and the last shot: the tip depends on a difference
    // from the state the dialog started with.
    stage->CurState(static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED));
    Shot(0, {1, 2, 3, 4, 5, 6}, 10);
    EXPECT_FALSE(Settings().HasKey("PlayerInfobei")) << "the round's keys are cleared";
    for (int i = 0; i < 6; ++i) {
        // The default of -1 tells a stored 0 from a missing key: the rings are written back as 0,
        // while the rate key is removed.
        EXPECT_EQ(Settings().GetInt("PlayerInfoScore" + std::to_string(i), -1), 0) << i;
    }
    EXPECT_EQ(d->ShootType(), UINianShootDiglog::EShootType::ShootType3);
    EXPECT_TRUE(Gray(d, "btnFire"));
    // The multiples add up to 21, so 21 * 10 * 2 = 420.
    const int total = (1 + 2 + 3 + 4 + 5 + 6) * 10 * 2;
    EXPECT_EQ(d->AllHuanNum(), total);
    // Timeline from the last shot at a rate above one: result at 2 s, second view at 4 s, weapon
    // tip at 5 s. The runs stop at 1.9, 2.1, 4.1 and 5.15 s, close to either side of those steps.
    Run(1.9);
    EXPECT_FALSE(On(d, "goStateNode3")) << "the result comes 2 s later";
    Run(0.2);
    EXPECT_TRUE(On(d, "goStateNode3"));
    EXPECT_TRUE(On(d, "goStateScore1"));
    EXPECT_EQ(Txt(d, "goStateNode3/goStateScore1/txtScoreDes"), "T:nian_beast_15");
    Run(2.0);
    EXPECT_FALSE(On(d, "goStateScore1"));
    EXPECT_TRUE(On(d, "goStateScore2"));
    EXPECT_EQ(Txt(d, "goStateNode3/goStateScore2/txtScore"), std::to_string(total));
    EXPECT_EQ(Txt(d, "txtAllScore"), std::to_string(total));
    EXPECT_FALSE(On(d, "goUptip"));
    Run(1.05);
    ASSERT_TRUE(On(d, "goUptip")) << "one second after view 2";
    // The tip sets the old weapon beside the new one: the first stage becoming claimable moves it
    // from 1 to 2.
    EXPECT_EQ(Txt(d, "imgIcon1/txtName"), "T:nian_weapon_1");
    EXPECT_EQ(Txt(d, "imgIcon2/txtName"), "T:nian_weapon_2");
    EXPECT_EQ(Txt(d, "imgIcon2/txtDes"), "T:nian_weaponAttack_2");
    EXPECT_EQ(Txt(d, "goUptip/txtTitleUpTip"), "T:nian_beast_37");
    ASSERT_TRUE(ui.Click("imgMask"));
    EXPECT_FALSE(On(d, "goUptip"));

    // An empty record with no shots left lets the dialog go back to charging; the restart must
    // also drop the old total.
    Round(0, {});
    EXPECT_FALSE(Gray(d, "btnRest"));
    ASSERT_TRUE(ui.Click("btnRest"));
    EXPECT_EQ(d->ShootType(), UINianShootDiglog::EShootType::ShootType1);
    EXPECT_EQ(d->AllHuanNum(), 0);
    EXPECT_TRUE(On(d, "goStateNode1"));
}

TEST_F(NianShootTest, AtRateOneTheSecondResultViewComesAtOnce) {
    Round(1, {1, 2, 3, 4, 5, 6});
    UINianShootDiglog* d = OpenShoot();
    ASSERT_TRUE(d);
    // Lowered after opening, so that the restart button is grey once the round has ended.
    Ammo(5);
    // The last bullet sits at position 5 with multiple 6, so ring 5 scores 5 * 6 * 1 = 30. The
    // five earlier bullets have no stored ring and add nothing.
    Shot(0, {1, 2, 3, 4, 5, 6}, 5);
    EXPECT_EQ(d->AllHuanNum(), 30);
    Run(2.05);
    EXPECT_TRUE(On(d, "goStateNode3"));
    EXPECT_TRUE(On(d, "goStateScore2"));
    EXPECT_FALSE(On(d, "goStateScore1"));
    EXPECT_EQ(Txt(d, "goStateNode3/goStateScore2/txtScore"), "30");
    // Goes past the moment one second after view 2 when a tip would appear.
    Run(1.1);
    EXPECT_FALSE(On(d, "goUptip")) << "no stage changed";
    EXPECT_TRUE(Gray(d, "btnRest")) << "five cannot start a round";
    ASSERT_TRUE(ui.Click("btnRest"));
    EXPECT_EQ(d->ShootType(), UINianShootDiglog::EShootType::ShootType3);
}

TEST_F(NianShootTest, AReopenedRoundRestoresItsRingsRateAndTotalButNotAnotherPlayers) {
    Round(4, {3, 1, 2, 6, 5, 4});
    // Four shots left means two were made, which agrees with the two stored rings. The owner
    // matches the current player.
    Stored("10001", {7, 9, 0, 0, 0, 0}, 2);
    UINianShootDiglog* d = OpenShoot();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->ShootType(), UINianShootDiglog::EShootType::ShootType2);
    EXPECT_EQ(d->IndexBei(), 2);
    EXPECT_EQ(Txt(d, "txtBeiCount"), "x5");
    // Restored rings count as shots made, so the rate stays locked after reopening.
    EXPECT_TRUE(Gray(d, "btnChoseBei"));
    // (21 + 9) * 5 = 150: the restored rate applies to the restored rings as well.
    EXPECT_EQ(d->AllHuanNum(), (7 * 3 + 9 * 1) * 5);
    EXPECT_EQ(Cell(d, 0), (std::vector<std::string>{"7", "x3", "21T:nian_beast_17"}));
    EXPECT_EQ(Cell(d, 1)[0], "9");
    EXPECT_EQ(Cell(d, 2)[0], "?");
    ASSERT_TRUE(ui.Click("btnClose"));
    // A frame lets the close take effect, so the next OpenShoot builds a new dialog.
    h.Frame();

    // Rings and rate position are the same as before; the owner alone differs, so it alone
    // explains the empty round.
    Stored("20002", {7, 9, 0, 0, 0, 0}, 2);
    d = OpenShoot();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->IndexBei(), 0) << "another player's keys read as none";
    EXPECT_EQ(d->AllHuanNum(), 0);
    EXPECT_FALSE(Gray(d, "btnChoseBei"));
    EXPECT_EQ(Cell(d, 0)[0], "?");
}

TEST_F(NianShootTest, AStoredRateOutsideTheRatesUsesTheFirstAndClosingEndsTheDelayedSteps) {
    Round(1, {1, 2, 3, 4, 5, 6});
    // Position 7 lies beyond the three rates, so the dialog logs it and falls back to position 0.
    Stored("10001", {4, 0, 0, 0, 0, 0}, 7);
    eng::test::LogCapture log;
    UINianShootDiglog* d = OpenShoot();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->IndexBei(), 0);
    EXPECT_EQ(Txt(d, "txtBeiCount"), "x1");
    EXPECT_TRUE(log.Contains("rate position 7 is not among the rates"));
    // Ends the round and thereby schedules the result step, which is still waiting when the dialog
    // closes.
    Shot(0, {1, 2, 3, 4, 5, 6}, 3);
    ASSERT_TRUE(ui.Click("btnClose"));
    h.Frame();
    ASSERT_EQ(mgr->Get<UINianShootDiglog>(), nullptr);
    Run(3.5);  // the result step 2 s after the last shot would have run here
    EXPECT_EQ(mgr->Get<UINianShootDiglog>(), nullptr);
}

TEST_F(NianShootTest, AnEventWithoutRatesGreysFireAndSaysSoOnce) {
    Round(6, {3, 1, 2, 6, 5, 4});
    // Set before opening, because the dialog draws its rate and fire button from this row.
    Row({1, 2, 3, 4, 5, 6}, {});
    eng::test::LogCapture log;
    UINianShootDiglog* d = OpenShoot();
    ASSERT_TRUE(d);
    ASSERT_EQ(d->ShootType(), UINianShootDiglog::EShootType::ShootType2);
    EXPECT_TRUE(Gray(d, "btnFire"));
    // An empty list has no next position, so cycling must leave the index at 0.
    ASSERT_TRUE(ui.Click("btnChoseBei"));
    EXPECT_EQ(d->IndexBei(), 0) << "nothing to cycle through";
    // Rules out the interval between shots as the reason that no request is sent.
    Run(0.6);
    ASSERT_TRUE(ui.Click("btnFire"));
    Run(0.3);
    EXPECT_EQ(net.Sent(kFire), 0u);
    EXPECT_EQ(Lines(log, "the event has no rates; firing is off"), 1u) << "logged once, however often it is read";
}

TEST_F(NianShootTest, FewerMultiplesThanBulletCellsLeaveTheRestAndAShotOutsideTheRoundIsNotCounted) {
    Round(0, {});
    // Four multiples for six cells: positions 4 and 5 have nothing to show.
    Row({1, 2, 3, 4}, {1, 2, 5});
    eng::test::LogCapture log;
    UINianShootDiglog* d = OpenShoot();
    ASSERT_TRUE(d);
    ASSERT_EQ(d->ShootType(), UINianShootDiglog::EShootType::ShootType1);
    EXPECT_EQ(Cell(d, 3)[1], "x4");
    // Keeps the cell's texts as they were after opening, to compare them once charging has redrawn
    // the others.
    const std::vector<std::string> untouched = Cell(d, 4);
    EXPECT_NE(untouched[1], "x5");
    ASSERT_TRUE(ui.Press("imgShowLi"));
    EXPECT_TRUE(d->IsCharging());
    EXPECT_EQ(Cell(d, 3)[2], "?");
    EXPECT_EQ(Cell(d, 4), untouched) << "a cell without a multiple is left alone";
    ui.Release();
    ASSERT_TRUE(Settled(kSeq));
    // Opening and charging both go through the cells, yet the line appears once.
    EXPECT_EQ(Lines(log, "the event has 4 bullet multiples; cells without one are left"), 1u);
    ASSERT_TRUE(Until([d] { return d->ShootType() == UINianShootDiglog::EShootType::ShootType2; }));

    // A shot reply whose record counts more shots left than the round has bullets.
    Round(7, {1, 2, 3, 4, 5, 6});
    // With 7 shots left the position is 6 - 7 - 1 = -2. Total and rings must stay as they were,
    // while the marker depends on the ring alone and is still placed.
    const int32_t total = d->AllHuanNum();
    CEventManager::FireEvent(EventSender(), CEvent::YearBeastOpenFireEvent(5));
    EXPECT_EQ(d->AllHuanNum(), total);
    EXPECT_EQ(d->HuanList(), std::vector<int32_t>(6, 0));
    EXPECT_TRUE(log.Contains("shot position -2 is outside the round; the shot is not recorded"));
    EXPECT_EQ(d->TargetingCells().size(), 1u) << "the ring is still marked";
}

TEST_F(NianShootTest, AStageCellShowsItsTargetAndClaimsItsOwnReward) {
    // Made claimable before opening, so the first drawing already shows the claim button.
    NianMgr::Instance()->taskGroupDatasScore().at(0)->CurState(static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED));
    UINianShootDiglog* d = OpenShoot();
    ASSERT_TRUE(d);
    EXPECT_EQ(Txt(d, "goTopScoreNode/Stage0/txtDes"), "T:s_a");
    EXPECT_EQ(Txt(d, "goTopScoreNode/Stage0/txtScore"), "150T:activity_20009_12");
    EXPECT_EQ(Txt(d, "goTopScoreNode/Stage1/txtScore"), "300T:activity_20009_12");
    EXPECT_EQ(Txt(d, "goTopScoreNode/Stage0/btnGetAward/txtGetAward"), "T:newvip_desc12");
    EXPECT_TRUE(On(d, "goTopScoreNode/Stage0/btnGetAward")) << "its reward waits";
    EXPECT_FALSE(On(d, "goTopScoreNode/Stage1/btnGetAward")) << "still running";
    ASSERT_TRUE(ui.Click("goTopScoreNode/Stage0/btnGetAward"));
    ASSERT_TRUE(Settled("game.receiveQuestReward"));
    // The request must name the quest of the clicked stage, not of its neighbour.
    EXPECT_EQ(net.Body("game.receiveQuestReward"), R"({"questId":2030451})");
    // The popup opens some time after the reply, and its data is null until then.
    ASSERT_TRUE(Until([] { return UIPopupReward::ShownData() != nullptr; }));
    ASSERT_EQ(UIPopupReward::ShownData()->rewards.size(), 1u);
    EXPECT_EQ(UIPopupReward::ShownData()->rewards[0].number, 3) << "the stage's own reward";
    EXPECT_FALSE(On(d, "goTopScoreNode/Stage0/btnGetAward"));
}

// The whole path through the server: the push that deals or counts comes before the reply's event, so the
// dialog reads the new record, and the player sees the dealt multiples and the hit.
TEST_F(NianShootTest, ServerRepliesArriveAfterTheirPushesAndTheRoundShowsOnScreen) {
    UINianShootDiglog* d = OpenShoot();
    ASSERT_TRUE(d);
    EXPECT_EQ(OnScreen("UINianShootDiglog/goGrid/Bullect0/txtOrder"), "x1");
    // Listening starts after the dialog has opened, so the first name recorded belongs to the
    // charge that follows.
    EventTap<CEvent::YearBeastUpdateDataEvent, CEvent::YearBeastRandomOpenFireSeqEvent, CEvent::YearBeastOpenFireEvent>
        tap;
    ASSERT_TRUE(ui.Press("imgShowLi"));
    Run(0.5);
    ui.Release();
    ASSERT_TRUE(Settled(kSeq));
    ASSERT_TRUE(Until([d] { return d->ShootType() == UINianShootDiglog::EShootType::ShootType2; }));
    // Comparing the whole list proves both the order and that no other tapped event came between.
    EXPECT_EQ((tap.Names()), (std::vector<std::string>{"YearBeastUpdateDataEvent", "YearBeastRandomOpenFireSeqEvent"}));
    EXPECT_EQ(OnScreen("UINianShootDiglog/goGrid/Bullect0/txtOrder"), "x3") << "the dealt order";
    EXPECT_EQ(OnScreen("UINianShootDiglog/goGrid/Bullect0/txtWen"), "?");
    EXPECT_EQ(OnScreen("UINianShootDiglog/goStateNode1"), "<hidden>");

    Run(0.6);
    ASSERT_TRUE(ui.Click("btnFire"));
    ASSERT_TRUE(Settled(kFire));
    ASSERT_TRUE(Until([&tap] { return tap.Count<CEvent::YearBeastOpenFireEvent>() == 1; }));
    // Index 2 follows the two events of the dealing, so the shot's push is the third event.
    EXPECT_EQ(tap.Names().at(2), "YearBeastUpdateDataEvent") << "the shot's push first";
    EXPECT_EQ(tap.Of<CEvent::YearBeastOpenFireEvent>().at(0).numberOfRings, 7);
    EXPECT_EQ(OnScreen("UINianShootDiglog/goGrid/Bullect0/txtWen"), "7");
    EXPECT_EQ(OnScreen("UINianShootDiglog/goGrid/Bullect0/txtScore"), "21T:nian_beast_17");
    EXPECT_EQ(d->AllHuanNum(), 21) << "ring 7 on x3 at rate 1";
}

TEST_F(NianShootTest, EachRingMarksWithinItsBandOfTheTarget) {
    Round(6, {1, 2, 3, 4, 5, 6});
    UINianShootDiglog* d = OpenShoot();
    ASSERT_TRUE(d);
    struct Band {
        int32_t ring;
        float inner, outer;
    };
    // Each ring is 20 wide and ring 10 is the centre: the inner edge is (10 - ring) * 20. Ring 1
    // gives 180 to 200, ring 5 gives 100 to 120.
    for (const Band& b : std::vector<Band>{{1, 180, 200}, {5, 100, 120}, {10, 0, 20}}) {
        // Repeated so that a position outside the band has several chances to show itself.
        for (int shot = 0; shot < 8; ++shot) {
            const size_t before = d->TargetingCells().size();
            // Called directly, without a reply or a change to the record, so marking is tested
            // apart from scoring.
            d->HitTarget(b.ring);
            ASSERT_EQ(d->TargetingCells().size(), before + 1) << b.ring;
            const eng::SceneObject* marker = d->TargetingCells().back().get();
            ASSERT_TRUE(marker);
            const eng::Vector2 at = marker->GetComponent<eng::RectTransform>()->AnchoredPosition();
            const float radius = std::hypot(at.x, at.y);
            EXPECT_GE(radius, b.inner - 0.01f) << "ring " << b.ring;
            EXPECT_LE(radius, b.outer + 0.01f) << "ring " << b.ring;
        }
    }
    d->HitTarget(0);
    // Three rings with eight shots each make 24 markers.
    EXPECT_EQ(d->TargetingCells().size(), 24u) << "ring 0 places nothing";
    d->SetBaseInfo();
    EXPECT_TRUE(d->TargetingCells().empty()) << "a redraw takes the markers away";
}

TEST_F(NianShootTest, ABagChangeUpdatesOnlyTheAmmunitionCount) {
    Ammo(20);
    Round(6, {1, 2, 3, 4, 5, 6});
    UINianShootDiglog* d = OpenShoot();
    ASSERT_TRUE(d);
    EXPECT_EQ(Txt(d, "txtCount"), "20");
    EXPECT_FALSE(Gray(d, "btnFire"));
    Ammo(3);
    // The count follows the event itself; no frame runs before it is read.
    CEventManager::FireEvent(EventSender(), CEvent::PropsUpdate());
    EXPECT_EQ(Txt(d, "txtCount"), "3");
    EXPECT_FALSE(Gray(d, "btnFire")) << "the fire button waits for the next rate change";
    // The click moves to x2, which costs 12, and works out the button's grey state again from the
    // 3 left.
    ASSERT_TRUE(ui.Click("btnChoseBei"));
    EXPECT_TRUE(Gray(d, "btnFire")) << "3 cannot pay x2";
}

TEST_F(NianShootTest, TheCountUpRoundsHalvesToEvenAndNeedsAText) {
    // Both halves go to the even neighbour, 2.5 down and 3.5 up; plain rounding up would turn the
    // first into 3.
    EXPECT_EQ(NumberAnimator::ValueAt(0, 100, 0.5f), 50);
    EXPECT_EQ(NumberAnimator::ValueAt(0, 5, 0.5f), 2) << "2.5 rounds to 2";
    EXPECT_EQ(NumberAnimator::ValueAt(0, 7, 0.5f), 4) << "3.5 rounds to 4";
    // A share of 2 counts as 1, so the value stops at 5 instead of running on to 9.
    EXPECT_EQ(NumberAnimator::ValueAt(1, 5, 2.0f), 5) << "the share is clamped";

    eng::SceneObject* holder = eng::SceneObject::Create("txtScore");
    // The counter writes into a Text on its own object, so that component has to be there before
    // the animation starts.
    holder->AddComponent<eng::Text>();
    auto* counter = holder->AddComponent<NumberAnimator>();
    counter->StartAnimation(0, 100, "X");
    // The prefix, the start value and the enlarged scale are applied at once, before any frame.
    EXPECT_EQ(holder->GetComponent<eng::Text>()->text(), "X0");
    EXPECT_FLOAT_EQ(holder->transform().localScale().x, 1.5f);
    // Half of the 3 s count. One either way is allowed because frames need not land exactly on the
    // middle.
    Run(1.5);
    const std::string half = holder->GetComponent<eng::Text>()->text();
    EXPECT_TRUE(half == "X50" || half == "X49" || half == "X51") << half;
    // At 3.1 s the count is over: the text holds the exact end value and the scale is back to 1.
    Run(1.6);
    EXPECT_EQ(holder->GetComponent<eng::Text>()->text(), "X100");
    EXPECT_FLOAT_EQ(holder->transform().localScale().x, 1.0f);

    eng::SceneObject* bare = eng::SceneObject::Create("goBare");
    auto* lost = bare->AddComponent<NumberAnimator>();
    eng::test::LogCapture log;
    lost->StartAnimation(0, 10, "");
    EXPECT_TRUE(log.Contains("No Text Component attached to goBare"));
    // Without a Text the start is refused, so no count is left running.
    EXPECT_FALSE(lost->Counting());
}

}  // namespace
}  // namespace wendle::test::nian
