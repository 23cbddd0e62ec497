// GenericOperators: wrapping arithmetic on the primitive numbers and a type's own operators otherwise.
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "foundation/math/GenericOperators.h"

namespace wendle {
namespace {

// Pins down how GenericOperators adds, subtracts and steps values: integers wrap within their own
// width, floating point follows plain arithmetic, and the pointer overloads write the result back
// and return it. Vec and Counter each supply just part of the operators, so the last test sees
// both sides: an operator that exists is used, a missing one leaves a null Operator pointer. The
// two concepts ask the same question at compile time, where an unsupported call has to drop out of
// overload resolution.
template <class T>
using Limits = std::numeric_limits<T>;

// The explicit template argument fixes the width under test; bare literals would deduce int, and
// 255 + 1 would then be 256.
TEST(GenericOperatorsTest, IntegerResultsWrapWithinTheirWidth) {
    EXPECT_EQ(GenericOperators::Add<uint8_t>(255, 1), 0);
    EXPECT_EQ(GenericOperators::Dec<int8_t>(-128), 127);
    EXPECT_EQ(GenericOperators::Inc<char16_t>(u'\xFFFF'), u'\0');
    EXPECT_EQ(GenericOperators::Dec<char16_t>(u'\0'), u'\xFFFF');
    EXPECT_EQ(GenericOperators::Sub<uint16_t>(0, 1), 65535);
    EXPECT_EQ(GenericOperators::Inc<int16_t>(32767), -32768);
    EXPECT_EQ(GenericOperators::Add<int32_t>(Limits<int32_t>::max(), 1), Limits<int32_t>::min());
    EXPECT_EQ(GenericOperators::Sub<int32_t>(Limits<int32_t>::min(), 1), Limits<int32_t>::max());
    EXPECT_EQ(GenericOperators::Dec<uint32_t>(0), Limits<uint32_t>::max());
    EXPECT_EQ(GenericOperators::Inc<int64_t>(Limits<int64_t>::max()), Limits<int64_t>::min());
    EXPECT_EQ(GenericOperators::Add<uint64_t>(Limits<uint64_t>::max(), 2), 1U);
    // The true difference is 200, above the int8_t limit of 127, so it wraps to 200 - 256 = -56.
    EXPECT_EQ(GenericOperators::Sub<int8_t>(100, -100), -56);
    EXPECT_EQ(GenericOperators::Add<uint32_t>(0, 0), 0U);  // a literal 0 is a number, not a pointer
    EXPECT_EQ(GenericOperators::Inc<int>(0), 1);
}

TEST(GenericOperatorsTest, FloatingPointIsPlainArithmetic) {
    EXPECT_EQ(GenericOperators::Add(1.5f, 2.25f), 3.75f);
    EXPECT_EQ(GenericOperators::Sub(1.0, 0.25), 0.75);
    EXPECT_EQ(GenericOperators::Inc(-0.5), 0.5);
    EXPECT_EQ(GenericOperators::Dec(2.0f), 1.0f);
}

TEST(GenericOperatorsTest, PointerFormsStoreTheResult) {
    // The calls build on one another, so their order counts: 4 + 3 = 7, then 7 - 10 = -3.
    int a = 4;
    EXPECT_EQ(GenericOperators::Add(&a, 3), 7);
    EXPECT_EQ(a, 7);
    EXPECT_EQ(GenericOperators::Sub(&a, 10), -3);
    EXPECT_EQ(a, -3);
    uint8_t b = 255;
    EXPECT_EQ(GenericOperators::Inc(&b), 0);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(GenericOperators::Dec(&b), 255);
    EXPECT_EQ(b, 255);
}

// A vector with its own addition and subtraction but no increment or decrement.
struct Vec {
    long long x, y;
    Vec operator+(const Vec& o) const { return {x + o.x, y + o.y}; }
    Vec operator-(const Vec& o) const { return {x - o.x, y - o.y}; }
    bool operator==(const Vec&) const = default;
};
// A counter with only an increment.
struct Counter {
    int n;
    Counter& operator++() {
        // Steps by 10 so that the 11 expected from Counter{1} can come only from this operator,
        // not from a built-in + 1.
        n += 10;
        return *this;
    }
};

// Gives false rather than a compile error when no Inc overload accepts T. That needs the limit to
// be in the overload's signature, as an error inside its body would still stop the build.
template <class T>
concept CanInc = requires(T x) {
    GenericOperators::Inc(x);
};
template <class T>
concept CanAdd = requires(T x) {
    GenericOperators::Add(x, x);
};

TEST(GenericOperatorsTest, OtherTypesUseTheirOwnOperatorsAndLackTheRest) {
    EXPECT_EQ(GenericOperators::Sub(Vec{5, 7}, Vec{1, 2}), (Vec{4, 5}));
    Vec v{1, 1};
    EXPECT_EQ(GenericOperators::Add(&v, Vec{2, 3}), (Vec{3, 4}));
    EXPECT_EQ(v, (Vec{3, 4}));
    EXPECT_EQ(GenericOperators::Inc(Counter{1}).n, 11);

    EXPECT_EQ(IncrementOperator<Vec>::Operator, nullptr);
    EXPECT_EQ(DecrementOperator<Vec>::Operator, nullptr);
    EXPECT_EQ(AdditionOperator<Counter>::Operator, nullptr);
    EXPECT_EQ(AdditionOperator<bool>::Operator, nullptr);
    EXPECT_NE(AdditionOperator<Vec>::Operator, nullptr);
    static_assert(!CanInc<Vec>);
    static_assert(CanInc<Counter>);
    static_assert(!CanAdd<Counter>);
    static_assert(!CanAdd<int*>);
    static_assert(!CanAdd<bool>);
}

}  // namespace
}  // namespace wendle
