// The three progress bars of the base map: counting, texts, fills, pictures, placement and closing.
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/map/BaseMapBuildData.h"
#include "base/ui/BuildingCuringBar.h"
#include "base/ui/BuildingHpBar.h"
#include "base/ui/BuildingTimeBar.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "OverlayHolder.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

using Closes = EventTap<CEvent::CloseMapSceneChildUI>;
// A fixed server time, so that start times written as offsets from it give exact remaining times.
constexpr int64_t kNow = 1'700'000'000;

// A bar of kind T with its layout fields, as the overlay's template would give it.
template <class T>
T* MakeBar() {
    eng::SceneObject* go = eng::SceneObject::Create("bar");
    T* bar = go->AddComponent<T>();
    bar->_txtTime = eng::SceneObject::Create("_txtTime", go)->AddComponent<eng::Text>();
    // Each bar kind keeps its fill in a different field. The branches that don't apply are
    // discarded at compile time; with a plain if, the template would not compile for a bar that
    // lacks the other fields.
    if constexpr (std::is_same_v<T, BuildingCuringBar>) {
        bar->_slider = eng::SceneObject::Create("_slider", go)->AddComponent<eng::Slider>();
    } else if constexpr (std::is_same_v<T, BuildingHpBar>) {
        bar->_imgBar = eng::SceneObject::Create("_imgBar", go)->AddComponent<eng::Image>();
    } else {
        bar->_imgFill = eng::SceneObject::Create("_imgFill", go)->AddComponent<eng::Image>();
    }
    return bar;
}

TEST(BuildingBarsTest, ATimeBarCountsItsHolderDownAndClosesAtZero) {
    eng::test::EngineHarness h;
    Closes closes;
    OverlayHolder holder;
    holder.remain = 100;
    auto* bar = MakeBar<BuildingTimeBar>();
    bar->Initialize(&holder);
    // The arguments are the maximum, the remaining time and whether guide mode is on. With both
    // times at 100 nothing has elapsed, so the fill starts at 0.
    bar->SetData(100, 100, false);
    EXPECT_FLOAT_EQ(bar->_percent, 0);
    h.Frame(0.1);
    EXPECT_FLOAT_EQ(bar->_imgFill->fillAmount(), 0) << "an empty fill at the start";

    // The fill is the elapsed share of the maximum: (100 - 75) / 100 = 0.25.
    holder.remain = 75;  // 25 s of holder time
    h.Frame(0.1);
    EXPECT_FLOAT_EQ(bar->_imgFill->fillAmount(), 0.25f);
    EXPECT_EQ(bar->_txtTime->text(), Utility::ToAllDayHourMin(75));
    EXPECT_EQ(closes.Size(), 0u);

    holder.remain = 0;
    h.Frame(0.1);
    ASSERT_EQ(closes.Size(), 1u) << "no time left closes the bar";
    EXPECT_EQ(closes.Of<CEvent::CloseMapSceneChildUI>()[0].ui.get(), bar);
    EXPECT_FALSE(bar->_startUpdate);
    // One more frame with the time still at 0 shows that closing also stopped the updates;
    // otherwise the close event would fire again on every frame.
    h.Frame(0.1);
    EXPECT_EQ(closes.Size(), 1u) << "closed once";
}

TEST(BuildingBarsTest, FillsStayWithinZeroAndOneAndAZeroMaximumGivesAnEmptyFill) {
    eng::test::EngineHarness h;
    OverlayHolder holder;
    auto* bar = MakeBar<BuildingTimeBar>();
    bar->Initialize(&holder);
    // Unclamped, the share would be (100 - 150) / 100 = -0.5, so it has to be held at 0.
    holder.remain = 150;  // the job grew past the bar's maximum
    bar->SetData(100, 100, false);
    h.Frame(0.1);
    EXPECT_FLOAT_EQ(bar->_imgFill->fillAmount(), 0);
    EXPECT_FALSE(std::isnan(bar->_percent));

    holder.remain = 5;
    bar->SetData(0, 5, false);
    EXPECT_FLOAT_EQ(bar->_percent, 0) << "no division by a zero maximum";
    h.Frame(0.1);
    EXPECT_FLOAT_EQ(bar->_imgFill->fillAmount(), 0);
    bar->UnInitialize();
}

TEST(BuildingBarsTest, TimeAndHealingBarsSitHigherOverASuperTrapBaseOnly) {
    eng::test::EngineHarness h;
    struct Case {
        BUILDING_TYPE kind;
        float dy;
    };
    for (const Case c : {Case{BUILDING_TYPE::BUILDING_SUPERTRAP_BASE, 0.3f}, Case{BUILDING_TYPE::BUILDING_WALL, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        auto record = BuildingRecord(1, c.kind);
        record->SetVPosition({2, 3});
        auto* time = MakeBar<BuildingTimeBar>();
        time->Initialize(record.get());
        auto* curing = MakeBar<BuildingCuringBar>();
        curing->Initialize(record.get());
        EXPECT_NEAR(time->GameObject().transform().position().y, 3 + c.dy, 1e-6);
        EXPECT_NEAR(curing->GameObject().transform().position().y, 3 + c.dy, 1e-6);
        // Moving the holder and calling UpdatePosition starts again from the holder's position:
        // over the trap base y becomes 1 + 0.3 = 1.3, and the offset does not pile up on the
        // earlier 3.3.
        record->SetVPosition({5, 1});
        time->UpdatePosition();
        EXPECT_NEAR(time->GameObject().transform().position().x, 5, 1e-6);
        EXPECT_NEAR(time->GameObject().transform().position().y, 1 + c.dy, 1e-6);
        // Both bars were given a raw pointer to the record, which ends with this pass of the loop,
        // so they are uninitialized before it goes.
        time->UnInitialize();
        curing->UnInitialize();
    }
}

TEST(BuildingBarsTest, InGuideModeTheBarCountsFrameTimeAndStopsAtZero) {
    eng::test::EngineHarness h;
    Closes closes;
    OverlayHolder holder;
    holder.remain = 500;  // the holder's time is not read
    auto* bar = MakeBar<BuildingTimeBar>();
    bar->Initialize(&holder);
    bar->SetData(3, 3, true);
    // Leaves 3 - 1.05 = 1.95 s, and the shown value drops the fraction, giving 1. The bar
    // therefore closes as soon as less than one second is left, a little after 2 s, and not at
    // exactly 3 s.
    h.RunFor(1.05, 0.05);
    EXPECT_EQ(bar->_curValue, 1) << "1.05 s of frame time off 3 s";
    EXPECT_TRUE(h.RunUntil([&] { return closes.Size() == 1; }, 100, 0.05));
    EXPECT_EQ(bar->_curValue, 0) << "closed once under a whole second";
    EXPECT_LT(bar->_guideRemainTime, 1);
    h.RunFor(2, 0.05);
    EXPECT_EQ(closes.Size(), 1u) << "a closed bar counts no more";
    // In guide mode reading the remaining time also takes a frame's time off it. Less than 1 s is
    // left and each call takes 0.05 s, so 40 calls go well past zero and test the lower bound.
    // Extra reads elsewhere would make such a bar run fast.
    for (int i = 0; i < 40; ++i) {
        (void)bar->GetRemainTime();
    }
    EXPECT_FLOAT_EQ(bar->_guideRemainTime, 0) << "never below 0";
    bar->UnInitialize();
}

TEST(BuildingBarsTest, AHealingBarReadsItsStationsQueueInHoursMinutesAndSeconds) {
    eng::test::EngineHarness h;
    Utility::SetServerTime(kNow);
    std::shared_ptr<CJsonBuilding> svr;
    auto station = BuildingRecord(9, BUILDING_TYPE::BUILDING_RECYCLING_STATION, &svr);
    svr->soldierQueue = std::make_shared<CJsonSoldierQueue>();
    svr->soldierQueue->begin_upgrade = kNow;
    // More than a day on purpose: the hours run on past 24, so the text is 26:00:00 with no
    // separate day part.
    svr->soldierQueue->cd = 26 * 3600;
    auto* bar = MakeBar<BuildingCuringBar>();
    bar->Initialize(station.get());
    const int32_t r = station->GetCureRemainTime();
    // The same value is passed as maximum and as remaining time, so nothing has elapsed yet and
    // the slider stands at 0.
    bar->SetData(station.get(), r, r, false);
    h.Frame(0.1);
    EXPECT_EQ(bar->_txtTime->text(), "26:00:00");
    EXPECT_FLOAT_EQ(bar->_slider->value(), 0);
    bar->UnInitialize();
}

TEST(BuildingBarsTest, TheRepairPictureStepsByProgressAndChangesOnlyWithItsIndex) {
    struct Case {
        float progress;
        int32_t index;
        const char* name;
    };
    // A bar outside any scene is enough here, since the picture's name depends on the index alone
    // and no layout field is touched.
    BuildingHpBar bar;
    // The index runs against the progress, from 19 at no progress down to 0 when complete.
    // Progress below 0 is held at 19, and 0.95 already gives the last picture. The number in the
    // name is padded to three digits.
    for (const Case c :
         {Case{0.5f, 9, "healthbarlarge_009"}, Case{0, 19, "healthbarlarge_019"}, Case{1, 0, "healthbarlarge_000"},
          Case{-0.5f, 19, "healthbarlarge_019"}, Case{0.95f, 0, "healthbarlarge_000"}}) {
        SCOPED_TRACE(c.progress);
        EXPECT_EQ(BuildingHpBar::GetIndexByPercent(c.progress), c.index);
        EXPECT_EQ(bar.GetSpriteName(c.index), c.name);
    }
}

TEST(BuildingBarsTest, ARepairBarShowsItsPictureAndClosesAboveNinetyNinePercent) {
    eng::test::EngineHarness h;
    Utility::SetServerTime(kNow);
    Closes closes;
    std::shared_ptr<CJsonBuilding> svr;
    std::shared_ptr<JCBuildingData> cfg;
    auto record = BuildingRecord(3, BUILDING_TYPE::BUILDING_WALL, &svr, &cfg);
    cfg->repairTime = {100};
    // Started 50 s ago out of a repair time of 100 s, so progress is 0.5 and 50 s remain.
    svr->start_repaire_time = kNow - 50;
    auto* bar = MakeBar<BuildingHpBar>();
    bar->Initialize(record.get());
    EXPECT_EQ(bar->_buildData.get(), record.get());
    bar->SetData(100, 100, false);
    h.Frame(0.1);
    const auto* helper = bar->_imgBar->GetComponent<ImageRefHelper>();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->ResName(), "healthbarlarge_009") << "half repaired";
    EXPECT_EQ(bar->_imgIndex, 9);
    EXPECT_EQ(bar->_txtTime->text(), Utility::ToDayHourMin(50));

    // The limit is strict, so the bar stays open at exactly 0.99 although its picture has already
    // reached index 0. One second later progress is 1 and it closes.
    svr->start_repaire_time = kNow - 99;  // 1 s left: 0.99 is not above 0.99
    h.Frame(0.1);
    EXPECT_EQ(closes.Size(), 0u);
    EXPECT_EQ(helper->ResName(), "healthbarlarge_000");
    svr->start_repaire_time = kNow - 100;
    h.Frame(0.1);
    EXPECT_EQ(closes.Size(), 1u);
    bar->UnInitialize();

    auto* lone = MakeBar<BuildingHpBar>();
    OverlayHolder unit;
    // This holder is not a building, so the bar finds no building data and has to work without it.
    lone->Initialize(&unit);
    EXPECT_EQ(lone->_buildData.get(), nullptr);
    lone->SetData(10, 10, false);
    h.Frame(0.1);
    // The tap still holds the first bar's close event, so the second one here belongs to the lone
    // bar.
    EXPECT_EQ(closes.Size(), 2u) << "without a building: no time left, full progress, closed at once";
    lone->UnInitialize();
}

}  // namespace
}  // namespace wendle::test
