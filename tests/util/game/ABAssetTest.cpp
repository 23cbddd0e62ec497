// ABAsset: the bundle suffix, equality, and its use as a hash-map key through its comparer.
#include <string>
#include <unordered_map>

#include <gtest/gtest.h>

#include "util/game/ABAsset.h"

namespace wendle {
namespace {

// The suffix is compared by exact case and only at the end, so `ui.AB` and `x.abc` both gain
// `.ab`. An empty name stays empty instead of becoming `.ab`.
TEST(ABAssetTest, TheTwoNameConstructorEndsTheBundleNameInAb) {
    struct Case {
        std::string abName;
        std::string stored;
    } cases[] = {
        {"ui", "ui.ab"}, {"ui.ab", "ui.ab"}, {"", ""}, {"ui.AB", "ui.AB.ab"}, {"x.abc", "x.abc.ab"}, {".ab", ".ab"},
    };
    for (const auto& c : cases) {
        const ABAsset a(c.abName, "x");
        EXPECT_EQ(a.ABName, c.stored) << c.abName;
        EXPECT_EQ(a.ABRes, "x");
    }
    const ABAsset none;
    EXPECT_EQ(none.ABName, "");
    EXPECT_EQ(none.ABRes, "");

    ABAsset raw;
    raw.ABName = "icons";
    EXPECT_EQ(raw.ABName, "icons") << "only the two-name constructor adds the suffix";
    // A name written straight into the field gets its suffix only through this call.
    raw.FixVariant();
    EXPECT_EQ(raw.ABName, "icons.ab");
}

// Equality needs both names, the hash only the bundle's. Equal assets therefore always share a
// hash, as the map requires, and assets of one bundle collide and are told apart by Equals.
TEST(ABAssetTest, AssetsOfOneBundleShareAHashAndStayDifferentKeys) {
    const ABAsset a("ui", "x");
    const ABAsset b("ui", "y");
    const ABAsset c("ui.ab", "x");
    const ABAsset other("fx", "x");
    const ABAsset::Comparer cmp;

    EXPECT_TRUE(a.Equals(c));
    EXPECT_TRUE(cmp.Equals(a, c));
    EXPECT_FALSE(a.Equals(b));
    EXPECT_FALSE(a.Equals(other));
    EXPECT_TRUE(ABAsset().Equals(ABAsset())) << "two missing names are equal";
    EXPECT_EQ(cmp.GetHashCode(a), cmp.GetHashCode(b)) << "the hash is the bundle name's alone";
    EXPECT_EQ(cmp(a), std::hash<std::string>()("ui.ab"));

    // The comparer is passed twice, once as the hasher and once as the key equality.
    std::unordered_map<ABAsset, int, ABAsset::Comparer, ABAsset::Comparer> loaded;
    loaded[a] = 1;
    loaded[b] = 2;
    loaded[other] = 3;
    loaded[c] = 4;  // the same key as a
    // Four writes leave three entries, because `c` replaced the value stored under `a`.
    EXPECT_EQ(loaded.size(), 3u);
    EXPECT_EQ(loaded.at(ABAsset("ui", "x")), 4);
    EXPECT_EQ(loaded.at(ABAsset("ui", "y")), 2);
    EXPECT_EQ(loaded.count(ABAsset("ui", "z")), 0u);
}

}  // namespace
}  // namespace wendle
