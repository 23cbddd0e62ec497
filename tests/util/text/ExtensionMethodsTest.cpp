// Emptiness of collections and the integer-to-enum conversion over the generated value lists.
#include <list>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "util/text/ExtensionMethods.h"
#include "UtilTestEnums.gen.h"

namespace wendle::test {
namespace {

namespace X = ExtensionMethods;

// Checks IsEmpty on several container types, given by reference or by pointer, and ToEnum, which
// turns an integer into an enum value only if the enum defines it. An undefined integer gives the
// value-initialised enum instead of an error.
TEST(ExtensionMethodsTest, EmptinessOfListsMapsAndLinkedLists) {
    std::vector<int> list;
    std::map<int, std::string> map;
    std::list<int> linked;
    EXPECT_TRUE(X::IsEmpty(list));
    EXPECT_TRUE(X::IsEmpty(map));
    EXPECT_TRUE(X::IsEmpty(linked));
    list.push_back(1);
    map[2] = "b";
    linked.push_back(3);
    EXPECT_FALSE(X::IsEmpty(list));
    EXPECT_FALSE(X::IsEmpty(map));
    EXPECT_FALSE(X::IsEmpty(&linked));
    // A null pointer is not treated as an empty collection but refused with an exception.
    const std::vector<int>* missing = nullptr;
    EXPECT_THROW((void)X::IsEmpty(missing), std::invalid_argument);
}

TEST(ExtensionMethodsTest, ToEnumKeepsDefinedValuesOnly) {
    struct Case {
        int32_t value;
        Season season;
    };
    // The numbers 3 and 0 lie between defined values, so a check against the smallest and largest
    // value would wrongly accept them.
    const Case cases[] = {
        {1, Season::Spring}, {2, Season::Summer}, {10, Season::Winter}, {-3, Season::Past},
        {3, Season{}},       {0, Season{}},       {11, Season{}},       {INT32_MIN, Season{}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(X::ToEnum<Season>(c.value), c.season) << c.value;
    }
    EXPECT_EQ(X::ToEnum<Mark>(5), Mark::Cross);
    EXPECT_EQ(static_cast<int>(X::ToEnum<Mark>(0)), 0) << "the default even though no value is 0";
    EXPECT_EQ(static_cast<int>(X::ToEnum<Mark>(256 + 4)), 0) << "no wrap into the byte range";
    // Like 260 above, -252 has 4 as its low byte, so the look-up must compare the full integer
    // before narrowing it.
    EXPECT_EQ(static_cast<int>(X::ToEnum<Mark>(-252)), 0);
}

}  // namespace
}  // namespace wendle::test
