// The element texts of the array containers' debug texts: numbers, text, pointers, objects.
#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/TypeName.h"
#include "foundation/datatype/ElementText.h"
#include "foundation/datatype/FastList.h"
#include "foundation/datatype/FastStack.h"

namespace wendle {
namespace {

// Checks the text that a single element contributes to a container's debug text. The small types
// declared first offer different sources for it: an enum value, a ToString method, a stream
// operator, or nothing at all. Text converts a value in the simple-name style and a table compares
// the results; the last test goes through FastList and FastStack, which choose the style
// themselves.
enum Plain { PlainA = 3, PlainB = -7 };
// The byte-sized underlying type would expose a conversion that streams the value as a character:
// 200 has to come out as digits.
enum Small : unsigned char { SmallA = 200 };
// A scoped enum does not convert to a number implicitly; its text is the name of the type, not the
// value.
enum class Scoped { A };
struct OwnText {
    [[nodiscard]] std::string ToString() const { return "own"; }
};
struct Streamed {
    int v;
};
// Argument-dependent lookup finds this operator, so it has to stay in the namespace of Streamed.
std::ostream& operator<<(std::ostream& o, const Streamed& s) { return o << "s" << s.v; }
struct Bare {};

template <class T>
std::string Text(const T& item) {
    return detail::ElementText<detail::ElementTypeName::Simple>(item);
}

TEST(ElementTextTest, EachKindOfElementHasItsText) {
    const int nine = 9;
    const int* nothing = nullptr;
    const char* noText = nullptr;
    struct Case {
        const char* what;
        std::string text;
        std::string expected;
    };
    // Floating-point values get six significant digits, so 1234567.0 is rounded to 1.23457e+06. A
    // typed pointer gives the text of its target, or an empty text when null, whereas a null
    // untyped pointer gives 0.
    const std::vector<Case> cases = {
        {"bool", Text(true), "True"},
        {"negative int", Text(-42), "-42"},
        {"largest uint32", Text(std::numeric_limits<uint32_t>::max()), "4294967295"},
        {"smallest int64", Text(std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
        {"largest uint64", Text(std::numeric_limits<uint64_t>::max()), "18446744073709551615"},
        {"char by its code", Text('A'), "65"},
        {"signed char", Text(static_cast<signed char>(-5)), "-5"},
        {"unsigned char", Text(static_cast<unsigned char>(200)), "200"},
        {"char16_t", Text(u'x'), "120"},
        {"double", Text(0.1), "0.1"},
        {"double, six digits", Text(1234567.0), "1.23457e+06"},
        {"float", Text(2.5f), "2.5"},
        {"long double", Text(0.25L), "0.25"},
        {"unscoped enum", Text(PlainB), "-7"},
        {"unscoped enum of bytes", Text(SmallA), "200"},
        {"scoped enum", Text(Scoped::A), "Scoped"},
        {"text", Text(std::string("ab")), "ab"},
        {"text view", Text(std::string_view("cd")), "cd"},
        {"null text", Text(noText), ""},
        {"pointer", Text(&nine), "9"},
        {"null pointer", Text(nothing), ""},
        {"shared pointer", Text(std::make_shared<int>(7)), "7"},
        {"null untyped pointer", Text(static_cast<const void*>(nullptr)), "0"},
        {"own ToString", Text(OwnText{}), "own"},
        {"free stream operator", Text(Streamed{7}), "s7"},
        {"nothing of its own", Text(Bare{}), "Bare"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, c.expected) << c.what;
    }
    int target = 0;
    // The address differs between runs, so the check covers the prefix alone.
    EXPECT_EQ(Text(static_cast<void*>(&target)).substr(0, 2), "0x") << "an untyped pointer shows its address";
}

// For an element without a text, FastList writes the qualified type name and FastStack the simple
// one.
TEST(ElementTextTest, ContainersNameBareElementsInTheirOwnStyle) {
    FastList<Bare> list;
    list.Add(Bare{});
    EXPECT_EQ(list.ToString(), std::string(eng::QualifiedTypeName<FastList<Bare>>()) + ": " +
                                   std::string(eng::QualifiedTypeName<Bare>()));
    FastStack<Bare> stack;
    stack.Push(Bare{});
    EXPECT_EQ(stack.ToString(), std::string(eng::SimpleTypeName<FastStack<Bare>>()) + ": Bare");
    FastList<double> numbers;
    numbers.Add(1.5);
    numbers.Add(-0.001);
    EXPECT_EQ(numbers.ToString(), std::string(eng::QualifiedTypeName<FastList<double>>()) + ": 1.5, -0.001");
}

}  // namespace
}  // namespace wendle
