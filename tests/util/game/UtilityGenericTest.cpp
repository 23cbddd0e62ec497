// Generic, collection and bit helpers of Utility, the guarded call and the JSON deep copy.
#include <map>
#include <stdexcept>

#include <gtest/gtest.h>

#include "util/game/UtilityGeneric.h"
#include "util/game/UtilityGenericJson.h"
#include "util/log/LogHandler.h"

namespace wendle {
namespace {

using namespace Utility;

// Checks the small helpers one group at a time: clamped look-ups, wrapping sums, bit masks,
// collection edits, predicate chains, the guarded call and the JSON copy. Much of it pins down
// edge cases, such as empty or null input, indexes outside the range and ranges that do not fit.
// The tests share no fixture, and the one that registers a log callback ends its subscription
// itself.
TEST(UtilityGenericTest, PerLevelValuesAreClamped) {
    const std::vector<int32_t> v{5, 6, 7};
    struct Case {
        int32_t level;
        int32_t value;
    };
    // Levels are zero-based indexes: -3 is raised to 0 and gives 5, while 10 is lowered to 2 and
    // gives 7.
    for (const Case& c : {Case{-3, 5}, Case{0, 5}, Case{1, 6}, Case{2, 7}, Case{10, 7}}) {
        EXPECT_EQ(GetValueByLv(v, c.level), c.value) << c.level;
    }
    // With no values to clamp to, the result is the element type's default: zero for numbers,
    // empty for strings.
    EXPECT_EQ(GetValueByLv(std::vector<int64_t>{}, 4), 0);
    // The cast gives the null pointer an element type, from which the default result follows.
    EXPECT_EQ(GetValueByLv(static_cast<const std::vector<double>*>(nullptr), 0), 0.0);
    EXPECT_EQ(GetValueByLv(std::vector<std::string>{}, 1), "");
    EXPECT_FLOAT_EQ(GetValueByLv(std::vector<float>{1.5f}, 3), 1.5f);
}

TEST(UtilityGenericTest, SumsWrapAndTolerateNothing) {
    // INT32_MAX + 1 wraps to INT32_MIN, so callers get no sign of an overflow.
    EXPECT_EQ(GetTotalIntValue(std::vector<int32_t>{INT32_MAX, 1}), INT32_MIN);
    EXPECT_EQ(GetTotalIntValue({}), 0);
    EXPECT_FLOAT_EQ(GetTotalValue(std::vector<float>{0.5f, 0.25f}), 0.75f);
    EXPECT_FLOAT_EQ(GetTotalFloatValue({}), 0.0f);
}

TEST(UtilityGenericTest, BitIndexesWrapAtTheMaskWidth) {
    uint64_t m64 = 0;
    // Index 64 wraps to bit 0 in a 64-bit mask, so the value is 1; below, 33 in a 32-bit mask
    // wraps to bit 1, giving 2.
    SetBitTrue(m64, 64);
    EXPECT_EQ(m64, 1u);
    uint32_t m32 = 0;
    SetBitTrue(m32, 33);
    EXPECT_EQ(m32, 2u);
    EXPECT_TRUE(GetBitTrue(m32, 1));
    EXPECT_TRUE(GetBitFalse(m32, 0));
    SetBitFalse(m32, 1);
    EXPECT_EQ(m32, 0u);
    // The low six bits of -1 are 63, so this sets the top bit.
    SetBitTrue(m64, -1);
    EXPECT_TRUE(GetBitTrue(m64, 63)) << "a negative index wraps like the shift it stands for";
    EXPECT_TRUE(CheckFlag(uint16_t{0b0110}, uint16_t{0b0100}));
    // 0110 and 1001 have no bit in common, so the flag is not set.
    EXPECT_FALSE(CheckFlag(int32_t{0b0110}, int32_t{0b1001}));
}

TEST(UtilityGenericTest, ModifyFlagsAndBits) {
    struct Case {
        int32_t bit;
        BoolModifyType type;
        uint32_t result;
    };
    for (const Case& c :
         {Case{1, BoolModifyType::Inverse, 8}, Case{0, BoolModifyType::True, 11}, Case{1, BoolModifyType::Keep, 10},
          Case{3, BoolModifyType::False, 2}, Case{33, BoolModifyType::Inverse, 8}}) {
        // The start value 10 is 1010 in binary: inverting bit 1 gives 1000 (8), setting bit 0
        // gives 1011 (11) and clearing bit 3 gives 0010 (2). Bit 33 wraps to bit 1, hence 8 again.
        EXPECT_EQ(ModifyBit(10, c.bit, c.type), c.result) << c.bit;
    }
    EXPECT_TRUE(Modify(false, BoolModifyType::Inverse));
    EXPECT_FALSE(Modify(true, BoolModifyType::False));
    EXPECT_TRUE(Modify(true, BoolModifyType::Keep));
    // For a whole mask, True means OR: 1100 with 0110 gives 1110.
    EXPECT_EQ(Modify(0b1100u, 0b0110u, BoolModifyType::True), 0b1110u);
}

TEST(UtilityGenericTest, CollectionsShiftClearSwapAndCompare) {
    std::vector<int> a{1, 2, 3, 4, 5};
    // The range is half-open: indexes 1 and 2 (values 2 and 3) are copied two places up to 3 and
    // 4, and the source slots keep their values.
    Shift(a, 1, 3, 2);
    EXPECT_EQ(a, (std::vector<int>{1, 2, 3, 2, 3}));
    std::vector<int> b{1, 2, 3, 4, 5};
    // Source and target overlap at index 2, so its 3 must be read before the 5 is written there.
    Shift(b, 2, 5, -2);
    EXPECT_EQ(b, (std::vector<int>{3, 4, 5, 4, 5}));
    // Moving indexes 3 and 4 up by one would write to index 5, past the end.
    EXPECT_THROW(Shift(b, 3, 5, 1), std::out_of_range);
    EXPECT_EQ(b, (std::vector<int>{3, 4, 5, 4, 5})) << "a bad range changes nothing";
    Clear(b);
    // Clear resets the elements but keeps the size at 5, unlike the vector's own clear.
    EXPECT_EQ(b, (std::vector<int>(5, 0)));
    int x = 1, y = 2;
    Swap(x, y);
    EXPECT_EQ(x, 2);

    std::map<int, std::string> m{{3, "c"}, {1, "a"}};
    // The first entry is the smallest key, as std::map orders it, not the first one inserted.
    EXPECT_EQ(GetFirstKey(m), 1);
    EXPECT_EQ(GetFirstValue(m), "a");
    EXPECT_EQ(GetFirstKey(std::map<int, int>{}), 0);
    int o1 = 0, o2 = 0;
    EXPECT_TRUE(SequenceEqual(std::vector<int*>{&o1, &o2}, std::vector<int*>{&o1, &o2}));
    // Both ints hold 0, so a false result shows that the pointers are compared, not the values
    // behind them.
    EXPECT_FALSE(SequenceEqual(std::vector<int*>{&o1}, std::vector<int*>{&o2}));
    EXPECT_TRUE(IsNull(static_cast<int*>(nullptr)));
    EXPECT_TRUE(IsNotNull(&o1));
    EXPECT_TRUE(RefEquals(&o1, &o1));
}

TEST(UtilityGenericTest, PredicateChainsStopEarly) {
    int secondCalls = 0;
    PredicateChain<int> chain{[](const int& v) { return v > 10; },
                              [&](const int&) {
                                  ++secondCalls;
                                  return true;
                              }};
    EXPECT_FALSE(CheckAll(chain, 5));
    EXPECT_EQ(secondCalls, 0) << "the first failure ends CheckAll";
    EXPECT_TRUE(CheckAny(chain, 11));
    EXPECT_EQ(secondCalls, 0) << "the first success ends CheckAny";
    // 5 fails the first predicate, so CheckAny has to go on to the second, which is its first
    // call.
    EXPECT_TRUE(CheckAny(chain, 5));
    EXPECT_EQ(secondCalls, 1);
    // An empty chain has nothing that fails and nothing that succeeds, so CheckAll is true and
    // CheckAny false.
    EXPECT_TRUE(CheckAll(PredicateChain<int>{}, 0));
    EXPECT_FALSE(CheckAny(PredicateChain<int>{}, 0));
}

TEST(UtilityGenericTest, TryCatchReportsTheFailureAndReturns) {
    std::vector<std::string> seen;
    eng::Subscription sink = LogHandler::Instance()->AddHandleExceptionCallback(
        [&](const std::string& condition, const std::string&) { seen.push_back(condition); });
    int sum = 0;
    TryCatch([&](int a, int b) { sum = a + b; }, 2, 3);
    EXPECT_EQ(sum, 5);
    TryCatch([](int) { throw std::runtime_error("callback broke"); }, 1);
    std::function<void()> missing;
    // An empty function is skipped without a report; otherwise seen would hold two entries below.
    TryCatch(missing);
    // The callback holds a reference to seen, so it is removed once the calls are done.
    sink.Reset();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NE(seen[0].find("callback broke"), std::string::npos);
}

struct Loot {
    int id = 0;
    std::vector<std::string> names;
    double weight = 0;
    int transientCache = 0;  // not part of the JSON form, so not copied
    void WriteJson(eng::json::JsonTree::Value& out, eng::json::JsonTree::Allocator& a) const {
        out.SetObject();
        eng::json::WriteField(out, "id", id, a);
        eng::json::WriteField(out, "names", names, a);
        eng::json::WriteField(out, "weight", weight, a);
    }
    void ReadJson(const eng::json::JsonTree::Value& in) {
        eng::json::ReadField(in, "id", id);
        eng::json::ReadField(in, "names", names);
        eng::json::ReadField(in, "weight", weight);
    }
};

TEST(UtilityGenericTest, JsonCopyCopiesWhatTheJsonFormKeeps) {
    Loot l{7, {"gem", "ore"}, 0.25, 99};
    Loot c = JsonCopy(l);
    EXPECT_EQ(c.id, 7);
    EXPECT_EQ(c.names, l.names);
    EXPECT_EQ(c.weight, 0.25);
    // The copy starts from a default Loot and reads only the written fields, so the 99 does not
    // come across.
    EXPECT_EQ(c.transientCache, 0);
    auto arr = JsonCopy(std::optional<std::vector<Loot>>(std::vector<Loot>{l, Loot{}}));
    ASSERT_TRUE(arr);
    EXPECT_EQ(arr->size(), 2u);
    EXPECT_EQ((*arr)[0].names[1], "ore");
    // An empty optional stays empty rather than becoming an empty list.
    EXPECT_FALSE(JsonCopy(std::optional<std::vector<Loot>>()));
    auto shared = std::make_shared<Loot>(l);
    auto copied = JsonCopyObject(shared);
    // A new object must come back, or changes to the copy would reach the original.
    EXPECT_NE(copied, shared);
    EXPECT_EQ(copied->id, 7);
    auto number = std::make_shared<int>(3);
    EXPECT_EQ(JsonCopyObject(number), number) << "a primitive value is returned itself";
    EXPECT_EQ(JsonCopyObject(std::shared_ptr<Loot>()), nullptr);
}

}  // namespace
}  // namespace wendle
