// The reward fly-to-counter overlay without a hall screen: the item limit, the launch times, the flights
// and their end, the queue fed by a second call, stopping, the icon pools and a fresh start after a destroy.
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "app/Global.h"
#include "base/dialogs/UIMainPropMoveAnimation.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "ui/framework/FrameworkFixture.h"
#include "ui/shared/HeroCardItem.h"
#include "ui/shared/ItemIcon.h"

namespace wendle::test {
namespace {

// Times the flights of reward icons by stepping frames of fixed length and watching the objects
// the overlay moves. The item lists hold shared pointers, so once the overlay has given an item
// its icon, the test reads that icon through the same item. ShowAndOpen restarts the clock and
// waits for the dialog, then Follow steps on and notes when each icon moves, arrives and is
// hidden. The queue, gap and callback are reached through static functions, so a later Show acts
// on what an earlier one left waiting.
constexpr double kStep = 0.01;  // one frame of these tests, in seconds
using Anim = UIMainPropMoveAnimation;

class UIMainPropMoveAnimationTest : public FrameworkTest {
protected:
    UIMainPropMoveAnimationTest() { Anim::RegisterClass(); }

    /// `n` items of `type`, each starting at its own place away from the origin.
    static Anim::List Items(int n, EType type = EType::TYPE_ITEM) {
        Anim::List out;
        for (int i = 0; i < n; ++i) {
            auto d = std::make_shared<PropMoveData>();
            d->type = type;
            // Item 0 starts at (100, 200) and item 2 at (120, 200). With no hall the flights end
            // at the origin, so a start can't be mistaken for an arrival.
            d->startPos = {100.0f + 10.0f * static_cast<float>(i), 200.0f};
            out.push_back(d);
        }
        return out;
    }
    /// Shows `items` and steps until the dialog exists; the clock starts at the call.
    Anim* ShowAndOpen(const Anim::List& items, std::function<void()> callback, float gap) {
        clock_ = 0;
        Anim::Show(items, std::move(callback), gap);
        // The wait is limited to one second of test time; if no dialog has appeared by then the
        // result is null, which callers assert on.
        while (!Anim::instance() && clock_ < 1) {
            Step();
        }
        return Anim::instance();
    }
    void Step() {
        h.Frame(kStep);
        // The clock moves on after the frame, so a callback fired inside the frame reads a time
        // one step earlier than Follow notes for it. The tolerance of two steps covers this.
        clock_ += kStep;
    }
    static bool AtStart(const PropMoveData& d) {
        const eng::Vector3 p = d.moveObj->transform().position();
        return std::hypot(p.x - d.startPos.x, p.y - d.startPos.y) < 0.01f;
    }
    static bool AtOrigin(const PropMoveData& d) {
        const eng::Vector3 p = d.moveObj->transform().position();
        return std::hypot(p.x, p.y) < 0.5f;
    }
    /// When each item left its start, reached the origin and was put away, in seconds from the call.
    struct Times {
        // Each list runs parallel to the items, and -1 marks something that was not seen.
        std::vector<double> left, arrived, gone;
    };
    Times Follow(const Anim::List& items, double seconds) {
        Times t{std::vector<double>(items.size(), -1), std::vector<double>(items.size(), -1),
                std::vector<double>(items.size(), -1)};
        const double end = clock_ + seconds;
        while (clock_ < end) {
            Step();
            for (size_t i = 0; i < items.size(); ++i) {
                const PropMoveData& d = *items[i];
                // Items over the limit get no icon, so their times stay at -1.
                if (!d.moveObj) {
                    continue;
                }
                if (t.left[i] < 0 && !AtStart(d)) {
                    t.left[i] = clock_;
                }
                // Being near the origin is not enough: the icon must also have begun to shrink, so
                // one lying there at full size is not taken for an arrival.
                if (t.arrived[i] < 0 && AtOrigin(d) && d.moveObj->transform().localScale().x < 1) {
                    t.arrived[i] = clock_;
                }
                // Being put away means hidden, not destroyed. A waiting icon hidden by Stop is
                // stamped here as well, so the stop test looks at the leaving time instead.
                if (t.gone[i] < 0 && !d.moveObj->ActiveSelf()) {
                    t.gone[i] = clock_;
                }
            }
        }
        return t;
    }
    /// The icons under the dialog (templates included).
    static size_t Icons(Anim* a) { return a->GameObject().ChildCount(); }

    double clock_ = 0;
};

TEST_F(UIMainPropMoveAnimationTest, TwentyItemsFlyTheFirstTwelveOnTheirLayerAndOrder) {
    // The twelves below depend on this limit, so a changed setting fails here first.
    ASSERT_EQ(Global::itemPopAnimLimitCount(), 12);
    const Anim::List items = Items(20);
    Anim* a = ShowAndOpen(items, nullptr, 0.05f);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetLayer(), &CUILayer::MESSAGE_BOX);
    EXPECT_EQ(a->GameObject().GetComponent<eng::Canvas>()->SortingOrder(), Anim::kSortingOrder);
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i]->moveObj != nullptr, i < 12);
    }
    // The twelfth item launches 0.55 s after the first and is gone 1.2 s later, at about 1.75 s,
    // well inside the time followed.
    const Times t = Follow(items, 2.5);
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_GT(t.gone[i], 0) << i;
    }
    // The eight items over the limit are dropped, not kept for a later round.
    EXPECT_EQ(Anim::QueuedCount(), 0u);
}

TEST_F(UIMainPropMoveAnimationTest, ItemsLeaveAGapApartArriveAfterPointSevenAndGoAfterOnePointTwo) {
    const Anim::List items = Items(3);
    double calledAt = -1;
    int calls = 0;
    Anim* a = ShowAndOpen(
        items, [&] { calledAt = clock_, ++calls; }, 0.05f);
    ASSERT_NE(a, nullptr);
    const double opened = clock_;  // the first launch: the enable starts the sequence
    EXPECT_TRUE(items[0]->moveObj->ActiveSelf());
    EXPECT_FLOAT_EQ(items[0]->moveObj->transform().localScale().x, 1.0f);
    const Times t = Follow(items, 2);
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        // Item 2, for example, launches 0.10 s after the opening, arrives at 0.80 and is gone at
        // 1.30.
        const double launch = opened + 0.05 * static_cast<double>(i);
        EXPECT_NEAR(t.left[i], launch, 2 * kStep);
        EXPECT_NEAR(t.arrived[i], launch + 0.7, 2 * kStep);
        EXPECT_NEAR(t.gone[i], launch + 1.2, 2 * kStep);
    }
    EXPECT_EQ(calls, 1);
    // Three gaps of 0.05 s make 0.15 s, long before the first arrival at 0.7 s: the callback tells
    // that the launches are over, not the flights.
    EXPECT_NEAR(calledAt, opened + 0.15, 2 * kStep) << "a gap after the last launch";
}

TEST_F(UIMainPropMoveAnimationTest, ASecondShowAppendsAndReplacesTheCallbackAndTheGap) {
    const Anim::List first = Items(3);
    int firstCalls = 0;
    int secondCalls = 0;
    Anim* a = ShowAndOpen(
        first, [&] { ++firstCalls; }, 0.05f);
    ASSERT_NE(a, nullptr);
    const double opened = clock_;
    const Anim::List second = Items(2, EType::TYPE_R1);
    Anim::Show(
        second, [&] { ++secondCalls; }, 0.2f);
    EXPECT_FLOAT_EQ(Anim::GapTime(), 0.2f);
    EXPECT_EQ(Anim::QueuedCount(), 4u) << "two of the first wait, then the two new ones";
    Anim::List all = first;
    all.insert(all.end(), second.begin(), second.end());
    const Times t = Follow(all, 3);
    // The first launch waited the old gap; every later one waits the new one.
    EXPECT_NEAR(t.left[0], opened, 2 * kStep);
    // The wait for the second item was already running when the gap changed, so it keeps 0.05 s.
    // The launches fall at 0, 0.05, 0.25, 0.45 and 0.65 s.
    const double gaps[] = {0.05, 0.2, 0.2, 0.2};
    for (size_t i = 1; i < all.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(t.left[i] - t.left[i - 1], gaps[i - 1], 2 * kStep);
    }
    // The replaced callback is lost, and the new one speaks for all five items.
    EXPECT_EQ(firstCalls, 0);
    EXPECT_EQ(secondCalls, 1);
}

TEST_F(UIMainPropMoveAnimationTest, StopHidesTheWaitingIconsLetsTheFlyingOnesFinishAndCallsNothing) {
    const Anim::List items = Items(5);
    int calls = 0;
    Anim* a = ShowAndOpen(
        items, [&] { ++calls; }, 0.2f);
    ASSERT_NE(a, nullptr);
    // Launches fall at 0 and 0.2 s, and the third would come at 0.4 s, so stopping at 0.3 s
    // catches both flying and waiting icons.
    Follow(items, 0.3);  // two launched
    Anim::Stop();
    EXPECT_EQ(Anim::QueuedCount(), 0u);
    for (size_t i = 2; i < items.size(); ++i) {
        EXPECT_FALSE(items[i]->moveObj->ActiveSelf()) << "waiting icon " << i << " hidden at once";
    }
    EXPECT_TRUE(items[0]->moveObj->ActiveSelf());
    EXPECT_TRUE(items[1]->moveObj->ActiveSelf());
    const Times t = Follow(items, 2);
    EXPECT_GT(t.arrived[0], 0);
    EXPECT_GT(t.arrived[1], 0) << "the flying ones finish";
    // The hidden icons are still at their starts, so no leaving time was noted.
    EXPECT_LT(t.left[2], 0) << "the waiting ones never leave";
    EXPECT_EQ(calls, 0);
    Anim::Stop();  // nothing waits: nothing happens
    EXPECT_EQ(Anim::QueuedCount(), 0u);
}

TEST_F(UIMainPropMoveAnimationTest, IconsComeFromTheirKindsTemplateAndAreReusedOnceBack) {
    Anim::List items = Items(2);
    Anim::List cards = Items(2, EType::TYPE_HERO_CARD);
    // Props take places 0 and 1 and cards 2 and 3; the checks below pick a kind by these indexes.
    items.insert(items.end(), cards.begin(), cards.end());
    Anim* a = ShowAndOpen(items, nullptr, 0.05f);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->_heroItem, nullptr);
    ASSERT_NE(a->_propItem, nullptr);
    EXPECT_NE(items[0]->moveObj->GetComponent<ItemIcon>(), nullptr);
    EXPECT_NE(items[2]->moveObj->GetComponent<HeroCardItem>(), nullptr);
    EXPECT_FALSE(a->_heroItem->GameObject().ActiveSelf()) << "the templates stay hidden";
    EXPECT_FALSE(a->_propItem->GameObject().ActiveSelf());
    EXPECT_TRUE(items[0]->moveObj->ActiveSelf());
    // The last launch at 0.15 s is over by 1.35 s, so all four icons are back before the count is
    // taken.
    Follow(items, 2);
    const size_t icons = Icons(a);
    Anim::List again = Items(2);
    Anim::List moreCards = Items(2, EType::TYPE_HERO_CARD);
    again.insert(again.end(), moreCards.begin(), moreCards.end());
    Anim::Show(again, nullptr, 0.05f);
    // A newly made icon would add a child. No frame is stepped in between, so an open dialog hands
    // out its icons within Show itself.
    EXPECT_EQ(Icons(a), icons) << "no new icon";
    for (const auto& d : again) {
        EXPECT_TRUE(d->moveObj->ActiveSelf());
    }
    EXPECT_EQ(again[2]->moveObj->GetComponent<HeroCardItem>() != nullptr, true);
}

TEST_F(UIMainPropMoveAnimationTest, DestinationsFallBackToTheDefaultForMissingOrZeroPlaces) {
    Anim* a = ShowAndOpen(Items(1), nullptr, 0.05f);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetMoveEndPos(EType::TYPE_R1), eng::Vector3(0, 0, 0)) << "no hall: nothing set";
    a->_defaultEndPos = {5, 6, 0};
    a->_moveEndPosDic[EType::TYPE_R1] = {1, 2, 0};
    a->_moveEndPosDic[EType::TYPE_R2] = {0, 0, 0};
    EXPECT_EQ(a->GetMoveEndPos(EType::TYPE_R1), eng::Vector3(1, 2, 0));
    EXPECT_EQ(a->GetMoveEndPos(EType::TYPE_R2), eng::Vector3(5, 6, 0)) << "(0, 0, 0) counts as none";
    EXPECT_EQ(a->GetMoveEndPos(EType::TYPE_ITEM), eng::Vector3(5, 6, 0));
}

TEST_F(UIMainPropMoveAnimationTest, AfterADestroyTheQueueIsEmptyAndTheNextShowFliesAgain) {
    int calls = 0;
    // The long gap keeps three of the four items waiting when the dialog is destroyed.
    Anim* a = ShowAndOpen(
        Items(4), [&] { ++calls; }, 0.5f);
    ASSERT_NE(a, nullptr);
    ASSERT_GT(Anim::QueuedCount(), 0u);
    // The raw pointer must not be used once the dialog is gone. The reference turns empty at that
    // point, which the wait below watches for.
    eng::Ref<Anim> ref(a);
    a->Dispose();
    ASSERT_TRUE(h.RunUntil([&] { return !ref; }, 10));
    EXPECT_EQ(Anim::instance(), nullptr);
    EXPECT_EQ(Anim::QueuedCount(), 0u) << "the icons went with the dialog";
    h.RunFor(1, kStep);
    EXPECT_EQ(calls, 0);

    const Anim::List items = Items(2);
    Anim* again = ShowAndOpen(
        items, [&] { ++calls; }, 0.05f);
    ASSERT_NE(again, nullptr);
    const Times t = Follow(items, 2);
    EXPECT_GT(t.arrived[0], 0);
    EXPECT_GT(t.gone[1], 0);
    // The count was still zero before the second Show, so this one call belongs to the new
    // sequence.
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace wendle::test
