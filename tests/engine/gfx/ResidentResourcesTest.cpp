// The table of resources loaded for drawing: loading once, liveness, and entries of gone resources.
#include <memory>

#include <gtest/gtest.h>

#include "engine/gfx/AnimationClip.h"
#include "engine/gfx/ResidentResources.h"
#include "engine/ui/Texture.h"
#include "support/EngineHarness.h"

namespace eng {
namespace {

TEST(ResidentResourcesTest, ResourcesLoadOnceAndLeaveWithTheirOwners) {
    test::EngineHarness h;
    ResidentResources* table = ResidentResources::Current();
    ASSERT_NE(table, nullptr);
    auto tex = std::make_shared<Texture>();
    auto clip = std::make_shared<AnimationClip>();
    EXPECT_FALSE(table->IsResident(tex.get()));
    // The repeated texture and the null below add nothing, so these four calls leave a count of 2:
    // one texture and one clip.
    table->MakeResident(tex);
    table->MakeResident(tex);
    table->MakeResident(clip);
    table->MakeResident(nullptr);
    EXPECT_TRUE(table->IsResident(tex.get()));
    EXPECT_TRUE(table->IsResident(clip.get()));
    EXPECT_FALSE(table->IsResident(nullptr));
    EXPECT_EQ(table->Count(), 2u);
    // This local was the clip's last owner, so the count drops to 1 because the table does not
    // keep its resources alive; tex is still held here.
    clip.reset();
    EXPECT_EQ(table->Count(), 1u) << "a resource nobody holds is gone";
}

// No EngineHarness is built here, so code that calls Current must be ready for null.
TEST(ResidentResourcesTest, NoTableWithoutAnEngine) { EXPECT_EQ(ResidentResources::Current(), nullptr); }

}  // namespace
}  // namespace eng
