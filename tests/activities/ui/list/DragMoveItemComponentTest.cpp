// The activity banner carousel: slots, thresholds and data offsets of a layout, sizes, visibility and dots, the three
// drag events, the glide to a slot, the tap rule, the automatic move and the pools.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityEventManager.h"
#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/list/ActivityScrollItem.h"
#include "activities/ui/list/DragMoveItemComponent.h"
#include "activities/ui/list/UIActiveCenter.h"
#include "engine/app/Screen.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/common/widgets/GrayGraphics.h"

namespace wendle::test {
namespace {

// Drives the carousel inside an opened UIActiveCenter and reads the result back from the scene.
// The fixture registers one config per type in this array, so config id 1 has type 1004 and id 9
// has type 10005, then opens the dialog and keeps a pointer to its carousel. A test calls Build
// with a count, acts on the row through pointer events or by letting time pass, and checks what
// the banners became. Positions are in canvas x, with 0 at the centre and slots 180 apart; At
// turns them into screen pixels for the events.
constexpr int32_t kBannerTypes[] = {1004, 20003, 20004, 20005, 20006, 20007, 20008, 20010, 10005};

class DragMoveItemComponentTest : public ActivitiesUiTest {
protected:
    DragMoveItemComponentTest() {
        // The dialog opens with no function rows: no button and no banner until a test builds some.
        SetFunctions({{UIActiveCenter::kActivityCenter, 0, 1}});
        std::vector<JCActivityData> configs;
        for (int32_t i = 0; i < 9; ++i) {
            configs.push_back(Config(i + 1, kBannerTypes[i], 600));
        }
        configs.push_back(Config(50, 3363, 600));  // no banner of its own
        SetConfigs(configs);
        mgr->OpenUI("UIActiveCenter", nullptr, false);
        // Frames run until the dialog is shown. If it never appears, `carousel` stays null, which
        // is why the tests assert it first.
        Until([this] { return mgr->Get<UIActiveCenter>() && mgr->Get<UIActiveCenter>()->IsShow(); });
        carousel = mgr->Get<UIActiveCenter>() ? mgr->Get<UIActiveCenter>()->Carousel() : nullptr;
    }

    /// Builds the carousel from the first `n` banner configs.
    void Build(int32_t n) {
        std::vector<int64_t> ids;
        for (int32_t i = 1; i <= n; ++i) {
            ids.push_back(i);
        }
        carousel->Init(ids);
    }
    [[nodiscard]] std::vector<float> Xs() const {
        std::vector<float> out;
        for (const auto& item : carousel->DragItems()) {
            out.push_back(item->GameObject().transform().LocalPosition().x);
        }
        return out;
    }
    // Data indexes in row order: {4, 0, 1, 2, 3} means the first banner in the row carries data
    // index 4.
    [[nodiscard]] std::vector<int32_t> Indexes() const {
        std::vector<int32_t> out;
        for (const auto& item : carousel->DragItems()) {
            out.push_back(item->Index());
        }
        return out;
    }
    // `i` is a place in DragItems(), not a data index, and at() throws when it is out of range.
    [[nodiscard]] ActivityScrollItem* Item(size_t i) const { return carousel->DragItems().at(i).get(); }
    /// The screen x at which the pointer is at canvas x `cx`.
    [[nodiscard]] float ScreenX(float cx) const {
        const float w = carousel->ScreenScale().x;
        // Canvas x counts from the centre and screen x from the left edge, so half the canvas
        // width is added before scaling. With a canvas 1600 wide on 800 pixels, canvas x 100 gives
        // (100 + 800) * 800 / 1600 = 450.
        return (cx + w / 2) * static_cast<float>(eng::Screen::Get().width) / w;
    }
    /// A pointer event at canvas x `cx`.
    [[nodiscard]] eng::PointerEventData At(float cx) const {
        eng::PointerEventData e(nullptr);
        e.position = {ScreenX(cx), 300};
        return e;
    }
    /// Drags banner `i` from canvas x `from` through each of `to`, and releases at the last.
    void DragThrough(size_t i, float from, const std::vector<float>& to) {
        // The handlers are called directly and no frame runs in between, so positions read right
        // after this call show the drag steps before time has passed for a glide.
        ActivityScrollItem* item = Item(i);
        eng::PointerEventData down = At(from);
        item->OnPointerDown(down);
        item->OnBeginDrag(down);
        for (float x : to) {
            eng::PointerEventData step = At(x);
            item->OnDrag(step);
        }
        eng::PointerEventData up = At(to.empty() ? from : to.back());
        item->OnEndDrag(up);
    }
    [[nodiscard]] std::vector<bool> GreyDots() const {
        std::vector<bool> out;
        eng::Transform* dots = carousel->diGroup.get();
        for (size_t j = 0; j < dots->ChildCount(); ++j) {
            const GrayGraphics* g = dots->GetChild(j)->GameObject().GetComponent<GrayGraphics>();
            out.push_back(g && g->IsGray());
        }
        return out;
    }

    DragMoveItemComponent* carousel = nullptr;
};

TEST_F(DragMoveItemComponentTest, FourBannersStandOnTheirSlotsWithTheLeaveThresholds) {
    ASSERT_NE(carousel, nullptr);
    Build(4);
    // An even count has no middle, so index 2 takes x 0, with two banners to its left and one to
    // its right. The thresholds are still symmetric, half a slot beyond the outermost left slot:
    // -360 - 90 = -450.
    EXPECT_EQ(Xs(), (std::vector<float>{-360, -180, 0, 180}));
    EXPECT_FLOAT_EQ(ActivityScrollItem::Shared().MinPos_move, -450);
    EXPECT_FLOAT_EQ(ActivityScrollItem::Shared().MaxPos_move, 450);
    EXPECT_EQ(carousel->TopItem(), Item(2));
    EXPECT_TRUE(Item(2)->info->ActiveSelf()) << "the centred banner shows its name and time";
    EXPECT_FALSE(Item(1)->info->ActiveSelf());
}

TEST_F(DragMoveItemComponentTest, FiveBannersCentreDataIndexTwoAndTheNextBuildShiftsByTheOffset) {
    ASSERT_NE(carousel, nullptr);
    Build(5);
    EXPECT_EQ(Indexes(), (std::vector<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(ActivityScrollItem::Shared().selectDiIndex, 2);
    EXPECT_EQ(carousel->SubValue(), 2);
    EXPECT_EQ(GreyDots(), (std::vector<bool>{true, true, false, true, true})) << "only the centred dot is not grey";
    // The same five ids give a different row the second time: the centre slot now holds data index
    // 1 instead of 2. Checks on indexes therefore depend on how many builds came before.
    Build(5);
    EXPECT_EQ(Indexes(), (std::vector<int32_t>{4, 0, 1, 2, 3}));
}

TEST_F(DragMoveItemComponentTest, SizesShrinkWithDistanceAndFarBannersHide) {
    ASSERT_NE(carousel, nullptr);
    Build(9);  // slots -720 .. 720
    const std::vector<float> xs = Xs();
    ASSERT_EQ(xs.front(), -720);
    for (size_t i = 0; i < xs.size(); ++i) {
        eng::SceneObject& o = Item(i)->GameObject();
        const float d = std::fabs(xs[i]);
        if (d >= 720) {
            EXPECT_FALSE(o.ActiveSelf()) << xs[i];
        } else {
            EXPECT_TRUE(o.ActiveSelf()) << xs[i];
            // The scale falls linearly: a banner at 180 gets 1 - 180 / 720 = 0.75. At 720 it would
            // reach 0, and there the object is hidden instead.
            EXPECT_FLOAT_EQ(o.transform().localScale().x, 1 - d / 720) << xs[i];
        }
    }
    EXPECT_FLOAT_EQ(Item(5)->GameObject().transform().localScale().x, 0.75f);
    EXPECT_FLOAT_EQ(Item(6)->GameObject().transform().localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(Item(7)->GameObject().transform().localScale().x, 0.25f);
}

TEST_F(DragMoveItemComponentTest, NoBannerShowsNoBannerAndNoDot) {
    ASSERT_NE(carousel, nullptr);
    // Three banners come first so that Init has old items and dots to clear away.
    Build(3);
    carousel->Init({50});  // an activity without a big banner
    EXPECT_TRUE(carousel->DragItems().empty());
    EXPECT_EQ(carousel->diGroup->ChildCount(), 0u);
    EXPECT_EQ(carousel->TopItem(), nullptr);
    Run(0.5);
}

TEST_F(DragMoveItemComponentTest, ADragStepAtTheEdgeMovesNothing) {
    ASSERT_NE(carousel, nullptr);
    Build(3);
    const std::vector<float> before = Xs();
    // The refused drag leaves the row where it was, so the second one starts from the same
    // positions and differs only in its last step.
    DragThrough(1, 400, {439});
    EXPECT_EQ(Xs(), before);
    DragThrough(1, 400, {438});
    EXPECT_NE(Xs(), before) << "inside the edge it moves";
}

TEST_F(DragMoveItemComponentTest, ASingleBannerMovesWithinItsHalfSlotAndGlidesBack) {
    ASSERT_NE(carousel, nullptr);
    Build(1);
    ActivityScrollItem* only = Item(0);
    eng::PointerEventData down = At(0);
    only->OnBeginDrag(down);
    eng::PointerEventData step = At(50);
    only->OnDrag(step);
    EXPECT_FLOAT_EQ(Xs()[0], 50);
    // A step past the range is dropped, not clamped: the banner stays at 50 and does not move on
    // to 90.
    eng::PointerEventData far = At(100);
    only->OnDrag(far);
    EXPECT_FLOAT_EQ(Xs()[0], 50) << "100 would leave -90 .. 90";
    only->OnEndDrag(far);
    EXPECT_TRUE(Until([&] { return Xs()[0] == 0; }));
}

TEST_F(DragMoveItemComponentTest, OnReleaseEveryBannerReachesTheNearestSlotInFourTenths) {
    ASSERT_NE(carousel, nullptr);
    Build(5);
    // The centred banner ends at -100, which is 80 from slot -180 but 100 from slot 0, so its
    // nearest slot is the one to the left.
    DragThrough(2, 0, {-50, -100});  // every banner 100 to the left
    Run(0.2);
    EXPECT_NE(std::fmod(std::fabs(Xs()[0]), 180.0f), 0) << "still gliding";
    Run(0.3);
    for (float x : Xs()) {
        EXPECT_FLOAT_EQ(std::fmod(std::fabs(x), 180.0f), 0) << x;
    }
    EXPECT_EQ(carousel->TopItem()->GameObject().transform().LocalPosition().x, 0);
}

TEST_F(DragMoveItemComponentTest, OnlyATapOnTheCentredBannerWithoutADragDispatches) {
    ASSERT_NE(carousel, nullptr);
    Build(3);
    std::vector<int32_t> seen;
    std::vector<std::pair<int32_t, ActivityEventManager::HandlerKey>> keys;
    for (int32_t type : {1004, 20003, 20004}) {
        keys.emplace_back(type,
                          ActivityEventManager::Instance()->AddEvent(type, [&seen, type] { seen.push_back(type); }));
    }
    ActivityScrollItem* side = Item(0) == carousel->TopItem() ? Item(1) : Item(0);
    ASSERT_TRUE(ui.Click(side->GameObject(), ""));
    EXPECT_TRUE(seen.empty()) << "a side banner";
    ActivityScrollItem* centre = carousel->TopItem();
    // Subtracting two ScreenX values cancels the centre offset and leaves the pixel length of 10
    // canvas units.
    ASSERT_TRUE(ui.Drag(centre->GameObject().Path(), {ScreenX(10) - ScreenX(0), 0}, 2));
    EXPECT_TRUE(seen.empty()) << "after a drag";
    Run(1);  // the row glides back to its slot
    centre = carousel->TopItem();
    ASSERT_TRUE(ui.Click(centre->GameObject(), ""));
    // The handlers record types, so ActivityID() has to match the config's type, such as 1004, and
    // not its id from 1 to 3.
    EXPECT_EQ(seen, std::vector<int32_t>{centre->ActivityID()});
    for (const auto& [type, key] : keys) {
        ActivityEventManager::Instance()->RemoveEvent(type, key);
    }
}

TEST_F(DragMoveItemComponentTest, WithoutADragTheRowMovesOneSlotLeftAboutEightSecondsOn) {
    ASSERT_NE(carousel, nullptr);
    Build(5);
    ActivityScrollItem* centre = carousel->TopItem();
    Run(7);
    EXPECT_FLOAT_EQ(centre->GameObject().transform().LocalPosition().x, 0) << "not yet";
    // The comparison is exact, so the glide has to end on -180 itself; a stop just short of it
    // would use up the 256 frames and fail.
    EXPECT_TRUE(h.RunUntil([&] { return centre->GameObject().transform().LocalPosition().x == -180; }, 64 * 4, kDt));
    EXPECT_NE(carousel->TopItem(), centre);
}

TEST_F(DragMoveItemComponentTest, RebuildsWithPoolsLargeEnoughMakeNoObject) {
    ASSERT_NE(carousel, nullptr);
    Build(5);
    // Taken after the largest build. Going from five banners straight to five again stays at this
    // count only if the old row's objects are reused for the new one.
    const size_t made = carousel->Made();
    Build(3);
    Build(5);
    Build(5);
    EXPECT_EQ(carousel->Made(), made);
}

}  // namespace
}  // namespace wendle::test
