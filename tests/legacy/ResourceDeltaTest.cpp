// The resource delta: pending changes per resource type, saving on read, cleaning and resetting.
#include <gtest/gtest.h>

#include "legacy/LegacyTestSupport.h"
#include "legacy/RESOURCE_DATA_2.gen.h"
#include "legacy/ResourceDelta.h"

namespace wendle::legacy::test {
namespace {

// Drives ResourceDelta through its two layers: Update adds to a pending record and marks it dirty,
// and Save folds that record into the saved totals. The getters save before they answer, so tests
// that want to see pending amounts read the record fields directly. Each test builds its own
// delta.
class ResourceDeltaTest : public LegacyTest {};

TEST_F(ResourceDeltaTest, ChangesAddUpAndAreSavedWhenRead) {
    ResourceDelta d;
    d.Update(1, 100);
    d.Update(1, -30);
    d.Update(7, 5);  // not one of the four: no amount changes
    EXPECT_EQ(d.GetR1(), 70);
    EXPECT_EQ(d.GetR1(), 70) << "reading again saves nothing twice";
    d.Update(1, 10);
    EXPECT_EQ(d.GetR1(), 80);
    EXPECT_EQ(d.GetR2(), 0);
    EXPECT_EQ(d.GetR5(), 0);
    EXPECT_EQ(d.GetR14(), 0);
}

TEST_F(ResourceDeltaTest, EachResourceTypeHasItsTotal) {
    struct Case {
        int32_t type;
        int32_t (ResourceDelta::*get)();
    } cases[] = {
        {1, &ResourceDelta::GetR1},
        {2, &ResourceDelta::GetR2},
        {5, &ResourceDelta::GetR5},
        {14, &ResourceDelta::GetR14},
    };
    for (const Case& c : cases) {
        // A fresh delta for each type, since totals of an earlier pass would show up in the
        // cross-check, where only the updated type may read 12 + 30 = 42.
        ResourceDelta d;
        d.Update(c.type, 12);
        d.Update(c.type, 30);
        for (const Case& other : cases) {
            EXPECT_EQ((d.*other.get)(), other.type == c.type ? 42 : 0) << c.type << " read as " << other.type;
        }
    }
}

TEST_F(ResourceDeltaTest, AnyUpdateMarksDirtyAndSaveFoldsAndClears) {
    ResourceDelta d;
    EXPECT_FALSE(d.m_deltaResources.dirty);
    d.Update(3, 9);
    EXPECT_TRUE(d.m_deltaResources.dirty) << "another type marks dirty too";
    d.Update(2, 4);
    // Read from the fields because GetR2 would save first and empty the pending amount.
    EXPECT_EQ(d.m_deltaResources.r2, 4) << "pending until saved";
    EXPECT_EQ(d.m_savedDeltaResources.r2, 0);
    d.Save();
    EXPECT_FALSE(d.m_deltaResources.dirty);
    EXPECT_EQ(d.m_deltaResources.r2, 0);
    EXPECT_EQ(d.m_savedDeltaResources.r2, 4);
}

TEST_F(ResourceDeltaTest, CleanZeroesTheTotalsAndResetEverything) {
    ResourceDelta d;
    d.Update(1, 1);
    d.Update(2, 2);
    d.Update(5, 5);
    d.Update(14, 14);
    d.Save();
    d.Update(1, 100);  // pending
    d.Clean();
    // Checked before GetR1, whose save folds the pending 100 into the total.
    EXPECT_EQ(d.m_savedDeltaResources.r1, 0);
    EXPECT_EQ(d.GetR1(), 100) << "Clean keeps what is pending";

    // Leaves 7 pending beside the saved 100, so Reset has both layers to clear. The dirty flag is
    // checked before the getters, which would clear it themselves.
    d.Update(2, 7);
    d.Reset();
    EXPECT_FALSE(d.m_deltaResources.dirty);
    EXPECT_EQ(d.GetR1(), 0);
    EXPECT_EQ(d.GetR2(), 0);
    EXPECT_EQ(d.GetR5(), 0);
    EXPECT_EQ(d.GetR14(), 0);
}

TEST_F(ResourceDeltaTest, TheCappedResourceRecordStartsAtZero) {
    // Declared without an initializer, so the zeros have to come from the record type itself.
    const RESOURCE_DATA_2 r;
    for (int32_t v : {r.r1, r.r2, r.r5, r.r1Max, r.r2Max, r.r5Max, r.r14, r.r5002}) {
        EXPECT_EQ(v, 0);
    }
}

}  // namespace
}  // namespace wendle::legacy::test
