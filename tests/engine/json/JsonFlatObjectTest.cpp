// Flat object reader: the top-level members of a JSON object with their forms, typed look-ups, refusals.
#include <limits>

#include <gtest/gtest.h>

#include "engine/json/FlatObject.h"

namespace {

using eng::json::FlatObject;
using eng::json::ValueType;

TEST(FlatObjectTest, EveryMemberKeepsItsFormItsValueAndItsJsonText) {
    // The value of u is 2^64 - 1, above the signed 64-bit maximum, so it is kept as a Number
    // although it has no fraction. The name t comes twice to show which one a look-up picks.
    auto obj = FlatObject::Parse(R"({"t":"a\"b","i":-12,"u":18446744073709551615,"d":1.5,"b":true,"n":null,
        "o":{"x":[1,2]},"a":["s",3,{"k":1},[4]],"t":"second"})");
    ASSERT_TRUE(obj) << obj.error();
    struct Case {
        const char* name;
        ValueType type;
        const char* raw;
    } cases[] = {
        {"t", ValueType::Text, R"("a\"b")"},
        {"i", ValueType::Integer, "-12"},
        {"u", ValueType::Number, "18446744073709551615"},
        {"d", ValueType::Number, "1.5"},
        {"b", ValueType::Bool, "true"},
        {"n", ValueType::Null, "null"},
        {"o", ValueType::Object, R"({"x":[1,2]})"},
        {"a", ValueType::Array, R"(["s",3,{"k":1},[4]])"},
    };
    // Eight cases plus the second t make nine members; the loop below then checks the first eight
    // by position.
    ASSERT_EQ(obj->Members().size(), std::size(cases) + 1) << "a repeated name is a member of its own";
    for (size_t n = 0; n < std::size(cases); ++n) {
        const auto& c = cases[n];
        EXPECT_EQ(obj->Members()[n].name, c.name) << "document order";
        const eng::json::FlatValue* v = obj->Find(c.name);
        ASSERT_NE(v, nullptr) << c.name;
        EXPECT_EQ(v->type, c.type) << c.name;
        // Raw keeps the quotes and escapes as written, where Text gives the decoded string. For t
        // this also proves that Find took the first member and not "second".
        EXPECT_EQ(obj->Raw(c.name).value_or("?"), c.raw) << c.name;
    }
    // Typed look-ups answer only for their own form; the first member of a name wins.
    EXPECT_EQ(obj->Text("t").value_or(""), "a\"b");
    EXPECT_FALSE(obj->Text("i"));
    EXPECT_EQ(obj->Integer("i").value_or(0), -12);
    EXPECT_FALSE(obj->Integer("d"));
    EXPECT_FALSE(obj->Integer("u")) << "beyond 64-bit signed";
    EXPECT_EQ(obj->Number("u").value_or(0), 18446744073709551615.0);
    // An Integer also answers as a Number, but not the other way round: d has no integer form.
    EXPECT_EQ(obj->Number("i").value_or(0), -12.0);
    EXPECT_EQ(obj->Number("d").value_or(0), 1.5);
    EXPECT_FALSE(obj->Number("t"));
    // Compared as an optional, since a plain truth test would also pass for a member that is
    // present but false.
    EXPECT_EQ(obj->Bool("b"), std::optional<bool>(true));
    EXPECT_FALSE(obj->Bool("n"));
    EXPECT_FALSE(obj->Find("missing"));
    EXPECT_FALSE(obj->Raw("missing"));
    // An array keeps its elements one level deep; an object is read again from its text.
    const auto* a = obj->Find("a");
    ASSERT_EQ(a->elements.size(), 4u);
    EXPECT_EQ(a->elements[0].text, "s");
    EXPECT_EQ(a->elements[1].integer, 3);
    EXPECT_EQ(a->elements[2].type, ValueType::Object);
    EXPECT_EQ(a->elements[3].type, ValueType::Array);
    // The inner [4] is not empty in the text; its elements are just not unpacked at this depth.
    EXPECT_TRUE(a->elements[3].elements.empty());
    // The raw text of a nested object is a whole JSON object, so it can be parsed like any other.
    auto inner = FlatObject::Parse(a->elements[2].raw);
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->Integer("k").value_or(0), 1);
}

// There are two kinds of refusal: text that does not parse, including a complete object with
// something after it, and valid JSON whose top level is not an object.
TEST(FlatObjectTest, TextThatIsNoJsonObjectIsRefusedWithAReason) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"", "not JSON: "},
        {"{", "not JSON: "},
        {R"({"a":1}x)", "not JSON: "},
        {"[1]", "not a JSON object"},
        {R"("text")", "not a JSON object"},
        {"7", "not a JSON object"},
    };
    for (const auto& c : cases) {
        auto obj = FlatObject::Parse(c.text);
        EXPECT_FALSE(obj) << c.text;
        // A result of 0 from rfind at position 0 means the error starts with the expected words;
        // what follows "not JSON: " is left open.
        EXPECT_EQ(obj.error().rfind(c.error, 0), 0u) << c.text << " -> " << obj.error();
    }
    // An object without members is a success, not a refusal.
    auto empty = FlatObject::Parse("{}");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->Members().empty());
}

}  // namespace
