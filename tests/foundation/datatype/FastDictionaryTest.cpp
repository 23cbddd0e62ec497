// FastDictionary and BiDictionary: slots by hash code, colliding keys, removal and the two-way pairs.
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "foundation/datatype/BiDictionary.h"
#include "foundation/datatype/FastDictionary.h"

namespace wendle {
namespace {

// A key that carries its hash code, so tests choose which keys collide.
struct Key {
    int id;    // tells keys apart
    int hash;  // the hash code the dictionary sees
    bool operator==(const Key& other) const { return id == other.id; }
};
// Going through unsigned keeps a negative code as its 32-bit pattern: -1 becomes 4294967295, whose
// low 12 bits are 4095, so it meets hash code 4095 in the third pair of the collision test.
struct KeyHash {
    size_t operator()(const Key& key) const { return static_cast<size_t>(static_cast<unsigned>(key.hash)); }
};
using Dictionary = FastDictionary<Key, std::string, KeyHash>;

TEST(FastDictionaryTest, AddedKeyIsFoundAndASecondAddKeepsTheFirstValue) {
    FastDictionary<int, std::string> dictionary;
    EXPECT_TRUE(dictionary.Add(7, "seven"));
    // A repeated key is refused, not overwritten: Add returns false and the lookups below must
    // still give the first value.
    EXPECT_FALSE(dictionary.Add(7, "other"));
    EXPECT_EQ(dictionary[7], "seven");
    std::string value;
    EXPECT_TRUE(dictionary.TryGetValue(7, value));
    EXPECT_EQ(value, "seven");
    EXPECT_TRUE(dictionary.ContainsKey(7));
    EXPECT_FALSE(dictionary.ContainsKey(8));
}

TEST(FastDictionaryTest, KeysThatShareASlotStayDistinct) {
    // Equal hash codes, hash codes 4096 apart, and a negative hash code with the same low 12 bits.
    const Key cases[][2] = {
        {{1, 77}, {2, 77}},
        {{1, 5}, {2, 5 + 4096}},
        {{1, 4095}, {2, -1}},
    };
    // Each pair gets a fresh dictionary, so the first key always takes the shared slot and the
    // second is always the one that has to move on.
    for (const auto& pair : cases) {
        Dictionary dictionary;
        EXPECT_TRUE(dictionary.Add(pair[0], "first"));
        EXPECT_TRUE(dictionary.Add(pair[1], "second"));
        EXPECT_EQ(dictionary[pair[0]], "first");
        EXPECT_EQ(dictionary[pair[1]], "second");
        // The key that moved on stays findable once the key in its first slot is gone.
        EXPECT_TRUE(dictionary.Remove(pair[0]));
        EXPECT_FALSE(dictionary.ContainsKey(pair[0]));
        EXPECT_EQ(dictionary[pair[1]], "second");
        // Add has to look past the freed first slot before it uses it. If it stopped there, the
        // second key would be stored twice and this call would return true.
        EXPECT_FALSE(dictionary.Add(pair[1], "again"));
        EXPECT_TRUE(dictionary.Add(pair[0], "back"));
        EXPECT_EQ(dictionary[pair[0]], "back");
        EXPECT_EQ(dictionary[pair[1]], "second");
    }
}

// Ids 0 to 5 share hash code 100 and fill slots 100 to 105: the home slot plus five more. A
// seventh colliding key is refused although nearly the whole dictionary is free, so a false from
// Add means either a duplicate or no slot in reach.
TEST(FastDictionaryTest, ACollidingKeyMovesOnAtMostFiveSlots) {
    Dictionary dictionary;
    for (int id = 0; id < 6; ++id) {
        EXPECT_TRUE(dictionary.Add({id, 100}, std::to_string(id)));
    }
    EXPECT_FALSE(dictionary.Add({6, 100}, "6"));
    // The refusal of id 6 is for want of a slot, not because the key is there.
    EXPECT_FALSE(dictionary.ContainsKey({6, 100}));
    EXPECT_TRUE(dictionary.Add({7, 106}, "7"));  // its own slot is still free
    // This opens a gap in the middle of the run. Id 6 can take it, but ids 4 and 5, stored behind
    // the gap, must stay findable, so a lookup may not end at the first free slot.
    EXPECT_TRUE(dictionary.Remove({3, 100}));
    EXPECT_TRUE(dictionary.Add({6, 100}, "6"));
    for (int id : {0, 1, 2, 4, 5, 6}) {
        // The extra parentheses are needed: the preprocessor splits macro arguments at commas
        // inside braces and square brackets, but not inside round ones.
        EXPECT_EQ(dictionary[(Key{id, 100})], std::to_string(id));
    }
    EXPECT_EQ(dictionary[(Key{7, 106})], "7");
}

TEST(FastDictionaryTest, RemovedKeyIsAbsentEverywhere) {
    FastDictionary<int, std::string> dictionary;
    ASSERT_TRUE(dictionary.Add(-3, "minus three"));
    EXPECT_TRUE(dictionary.Remove(-3));
    EXPECT_FALSE(dictionary.Remove(-3));
    EXPECT_FALSE(dictionary.ContainsKey(-3));
    // The out argument starts with old text to show that a failed lookup overwrites it, so a
    // caller never reads an earlier result as this one.
    std::string value = "stale";
    EXPECT_FALSE(dictionary.TryGetValue(-3, value));
    EXPECT_EQ(value, "");
    EXPECT_THROW((void)dictionary[-3], std::out_of_range);
}

// Both objects have the same template arguments, so storage held in a static member of the
// template would be common to them and the second Add of key 1 would fail.
TEST(FastDictionaryTest, DictionariesOfOneTypeDoNotShareState) {
    FastDictionary<int, int> first;
    FastDictionary<int, int> second;
    ASSERT_TRUE(first.Add(1, 10));
    EXPECT_FALSE(second.ContainsKey(1));
    EXPECT_TRUE(second.Add(1, 20));
    EXPECT_EQ(first[1], 10);
    EXPECT_EQ(second[1], 20);
}

TEST(BiDictionaryTest, PairsReadBothWaysAndLeaveTogether) {
    BiDictionary<int, std::string> pairs;
    pairs.Add(1, "x");
    EXPECT_EQ(pairs.at(1), "x");
    EXPECT_EQ(pairs.GetReversed("x"), 1);
    int back = 0;
    EXPECT_TRUE(pairs.TryGetValueReversed("x", back));
    EXPECT_EQ(back, 1);
    pairs.Remove(1, "x");
    EXPECT_TRUE(pairs.empty());
    EXPECT_FALSE(pairs.TryGetValueReversed("x", back));
    // The variable held 1 from the lookup above, so 0 shows that a failed reverse lookup resets
    // its out argument.
    EXPECT_EQ(back, 0);
    EXPECT_THROW((void)pairs.GetReversed("x"), std::out_of_range);
}

// Each failing Add has one new half and one taken half: 2 is new but "x" is taken, then "y" is new
// but 1 is taken. Both sides have to be checked before either is written, or half a pair would
// stay behind.
TEST(BiDictionaryTest, DuplicateKeyOnEitherSideAddsNothing) {
    BiDictionary<int, std::string> pairs;
    pairs.Add(1, "x");
    EXPECT_THROW(pairs.Add(2, "x"), std::invalid_argument);
    EXPECT_THROW(pairs.Add(1, "y"), std::invalid_argument);
    EXPECT_EQ(pairs.size(), 1U);
    // Key 2 here and "y" below are the new halves that an Add stopped midway would have left.
    EXPECT_FALSE(pairs.contains(2));
    int back = 0;
    EXPECT_FALSE(pairs.TryGetValueReversed("y", back));
    EXPECT_EQ(pairs.GetReversed("x"), 1);
}

TEST(BiDictionaryTest, RemoveIgnoresAbsentKeysAndClearEmptiesBoth) {
    BiDictionary<int, std::string> pairs;
    pairs.Add(1, "x");
    pairs.Add(2, "y");
    pairs.Remove(1, "y");  // not a pair: each side loses its own key
    EXPECT_FALSE(pairs.contains(1));
    EXPECT_TRUE(pairs.contains(2));
    int back = 0;
    // The two sides no longer mirror each other: forward still holds 2 with "y", reverse still
    // holds "x" with 1. Remove does not check that its arguments belong together.
    EXPECT_TRUE(pairs.TryGetValueReversed("x", back));
    EXPECT_FALSE(pairs.TryGetValueReversed("y", back));
    // Neither half exists, and the call passes without an exception.
    pairs.Remove(9, "q");
    pairs.Clear();
    EXPECT_TRUE(pairs.empty());
    EXPECT_FALSE(pairs.TryGetValueReversed("x", back));
    pairs.Add(2, "y");  // both maps really are empty again
    EXPECT_EQ(pairs.GetReversed("y"), 2);
}

}  // namespace
}  // namespace wendle
