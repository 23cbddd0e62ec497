// The layer relations of the named values, the flags, the hash and the text form.
#include <array>

#include <gtest/gtest.h>

#include "ui/framework/CUILayer.h"

namespace wendle::test {
namespace {

// An entry's position here is both its row and its column in kTable, so adding or moving a value
// means changing the rows and the characters inside the rows to match.
const std::array<const CUILayer*, 7> kNamed = {
    &CUILayer::FREE_UI,         &CUILayer::MESSAGE_BOX, &CUILayer::MAIN_FACE,    &CUILayer::MAIN_WINDOW,
    &CUILayer::DIALOGUE_WINDOW, &CUILayer::SUB_WINDOW,  &CUILayer::SUB_CO_WINDOW};

// Row compared with column, in the order of kNamed.
const char* const kTable[7] = {
    "=<<<<<<",  // FREE_UI
    ">=<<<<<",  // MESSAGE_BOX
    ">>==<<<",  // MAIN_FACE
    ">>===<<",  // MAIN_WINDOW
    ">>>==<<",  // DIALOGUE_WINDOW
    ">>>>>=<",  // SUB_WINDOW
    ">>>>>>=",  // SUB_CO_WINDOW
};

// Runs all 49 ordered pairs, so two different values are compared from both sides. For MAIN_FACE
// against MAIN_WINDOW the table holds '=', so ==, <=, >= and Equals must be true, and !=, < and >
// false.
TEST(CUILayerTest, TheSixOperatorsFollowTheTable) {
    for (size_t r = 0; r < kNamed.size(); ++r) {
        for (size_t c = 0; c < kNamed.size(); ++c) {
            const CUILayer& a = *kNamed[r];
            const CUILayer& b = *kNamed[c];
            const char want = kTable[r][c];
            SCOPED_TRACE(a.ToString() + " vs " + b.ToString());
            EXPECT_EQ(a == b, want == '=');
            EXPECT_EQ(a != b, want != '=');
            EXPECT_EQ(a < b, want == '<');
            EXPECT_EQ(a > b, want == '>');
            EXPECT_EQ(a <= b, want == '<' || want == '=');
            EXPECT_EQ(a >= b, want == '>' || want == '=');
            EXPECT_EQ(a.Equals(&b), want == '=');
        }
    }
}

// MAIN_FACE, MAIN_WINDOW and DIALOGUE_WINDOW read 1:0, 1:1 and 1:2 as text. Weights of different
// parity count as equal, so 1:1 equals both neighbours, while 1:0 and 1:2 share a parity and are
// ordered. These operators therefore give no strict weak ordering for a sort or an ordered
// container.
TEST(CUILayerTest, EqualityIsNotTransitive) {
    EXPECT_TRUE(CUILayer::MAIN_WINDOW == CUILayer::MAIN_FACE);
    EXPECT_TRUE(CUILayer::MAIN_WINDOW == CUILayer::DIALOGUE_WINDOW);
    EXPECT_TRUE(CUILayer::MAIN_FACE < CUILayer::DIALOGUE_WINDOW);
    EXPECT_TRUE(CUILayer::SUB_WINDOW < CUILayer::SUB_CO_WINDOW);
}

TEST(CUILayerTest, FlagsHashAndText) {
    struct Case {
        const CUILayer* layer;
        bool isFree, isPopWindow, isDialogue;
        const char* text;
    };
    const Case cases[] = {
        {&CUILayer::FREE_UI, true, false, false, "-1:0"},        {&CUILayer::MESSAGE_BOX, true, true, true, "0:0"},
        {&CUILayer::MAIN_FACE, false, true, false, "1:0"},       {&CUILayer::MAIN_WINDOW, false, true, false, "1:1"},
        {&CUILayer::DIALOGUE_WINDOW, false, true, false, "1:2"}, {&CUILayer::SUB_WINDOW, false, true, false, "2:0"},
        {&CUILayer::SUB_CO_WINDOW, false, true, false, "2:2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.layer->isFree(), c.isFree);
        EXPECT_EQ(c.layer->isPopWindow(), c.isPopWindow);
        EXPECT_EQ(c.layer->isDialogue(), c.isDialogue);
        EXPECT_EQ(c.layer->ToString(), c.text);
        // Equal values must share a hash, and 1:0 and 1:2 are tied together through 1:1, so a hash
        // could not tell them apart. All seven values return 0.
        EXPECT_EQ(c.layer->GetHashCode(), 0);
    }
    // Weights of different parity are equal, also outside the named values.
    EXPECT_EQ(CUILayer(0, 1), CUILayer::MESSAGE_BOX);
    EXPECT_TRUE(CUILayer(0, 1).isDialogue());
}

// The static forms take pointers and answer false as soon as one side is null. Two nulls are not
// equal either.
TEST(CUILayerTest, AMissingLayerIsNeverEqualNorOrdered) {
    for (const CUILayer* l : kNamed) {
        EXPECT_FALSE(l->Equals(nullptr));
        EXPECT_FALSE(CUILayer::Equal(l, nullptr));
        EXPECT_FALSE(CUILayer::Equal(nullptr, l));
        EXPECT_FALSE(CUILayer::Less(l, nullptr));
        EXPECT_FALSE(CUILayer::Less(nullptr, l));
        EXPECT_FALSE(CUILayer::Greater(l, nullptr));
        EXPECT_FALSE(CUILayer::LessEqual(nullptr, l));
        EXPECT_FALSE(CUILayer::GreaterEqual(l, nullptr));
    }
    EXPECT_FALSE(CUILayer::Equal(nullptr, nullptr));
}

}  // namespace
}  // namespace wendle::test
