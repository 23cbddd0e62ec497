// The shooting dialog's hit markers on the layout the program ships: every marker of every ring lands on the target
// around its centre and takes no press, so the dialog's buttons stay pressable however many shots were marked.
#include <cmath>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "activities/ui/events/nian/NianFixture.h"
#include "activities/ui/events/nian/UINianShootDiglog.h"
#include "engine/math/Vector2.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiPresser.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"

namespace wendle::test::nian {
namespace {

constexpr std::initializer_list<int32_t> kOrder = {3, 1, 2, 6, 5, 4};

TEST_F(NianTest, MarkersOfEveryRingLieOnTheTargetAroundItsCentreAndLeaveTheButtonsPressable) {
    Round(6, kOrder);
    UINianShootDiglog* d = Open<UINianShootDiglog>();
    Run(0.1);
    ASSERT_TRUE(d);
    eng::Image* target = W<eng::Image>(d, "imgTargeting");
    ASSERT_TRUE(target);
    const eng::Vector2 centre = eng::UiPresser::Centre(target->GameObject());
    const eng::Vector2 half = target->GameObject().GetComponent<eng::RectTransform>()->rect().size() * 0.5f;
    // Ten shots a round cannot hold: the marks of each ring are made by hand, twice, at the random angles they take.
    for (int pass = 0; pass < 2; ++pass) {
        for (int32_t ring = 1; ring <= 10; ++ring) {
            d->HitTarget(ring);
        }
    }
    ASSERT_EQ(d->TargetingCells().size(), 20u);
    for (size_t i = 0; i < d->TargetingCells().size(); ++i) {
        const int32_t ring = static_cast<int32_t>(i % 10) + 1;
        const eng::SceneObject* marker = d->TargetingCells()[i].get();
        ASSERT_TRUE(marker);
        const eng::Vector2 at = eng::UiPresser::Centre(*marker);
        const float distance = std::hypot(at.x - centre.x, at.y - centre.y);
        const float outer = 220.0f - 20.0f * static_cast<float>(ring);
        EXPECT_GE(distance, outer - 20.0f - 0.5f) << "ring " << ring << ": measured from the target's centre";
        EXPECT_LE(distance, outer + 0.5f) << "ring " << ring;
        EXPECT_LE(std::fabs(at.x - centre.x), half.x) << "ring " << ring << " stays on the target";
        EXPECT_LE(std::fabs(at.y - centre.y), half.y) << "ring " << ring;
        EXPECT_NE(eng::UiPresser::HitAt(at), marker) << "a marker takes no press";
    }
    for (const char* button : {"UINianShootDiglog/btnClose", "UINianShootDiglog/btnChoseBei",
                               "UINianShootDiglog/btnFire", "UINianShootDiglog/imgShowLi"}) {
        EXPECT_TRUE(eng::UiPresser::ReachPoint(button)) << button;
    }
}

}  // namespace
}  // namespace wendle::test::nian
