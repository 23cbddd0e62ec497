// The random player name: the draws in order, the lists chosen by the first draw, and empty lists.
#include <gtest/gtest.h>

#include "config/items/JCName.gen.h"
#include "engine/core/RandomSource.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

TEST(JCNameTest, GetRandonNameDrawsTheKindThenTheFamilyThenTheGivenName) {
    JCName full;
    full.fname = {"Li", "Wang"};
    full.malename = {"Wei", "Jun"};
    full.femalename = {"Mei", "Lan"};
    JCName noFemale = full;
    noFemale.femalename.clear();
    JCName noFamily = full;
    noFamily.fname.clear();
    // The first draw picks the given-name list: 6 or more takes the male names, 5 or less the
    // female ones. The next two index the family and given names, so {6, 1, 0} gives "Wang" and
    // "Wei". An empty list takes no draw: without family names {10, 1} goes straight to "Jun", and
    // without female names the last scripted draw is left over.
    struct Case {
        const char* what;
        const JCName* names;
        std::vector<int32_t> draws;
        bool isZh;
        const char* name;
        size_t left;  // scripted draws not taken
    } cases[] = {
        {"above 5: a male name", &full, {6, 1, 0}, true, "WangWei", 0},
        {"at most 5: a female name", &full, {5, 0, 1}, true, "LiLan", 0},
        {"no female names: the family name alone", &noFemale, {5, 1, 0}, true, "Wang", 1},
        {"no family names: no draw for them", &noFamily, {10, 1}, true, "Jun", 0},
        {"not Chinese: joined by a space", &full, {7, 0, 0}, false, "Li Wei", 0},
    };
    for (const Case& c : cases) {
        // A new harness for each case resets the random source, so the draw left by the third case
        // cannot become the first draw of the fourth.
        eng::test::EngineHarness h;
        eng::RandomSource::Current().Script(c.draws);
        EXPECT_EQ(c.names->GetRandonName(c.isZh), c.name) << c.what;
        EXPECT_EQ(eng::RandomSource::Current().ScriptedLeft(), c.left) << c.what;
    }
    EXPECT_TRUE(JCName::IsZh);
}

}  // namespace
}  // namespace wendle::test
