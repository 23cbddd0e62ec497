// The fast list: growth, the shared backing array, the two removals, clears, copies, text
// and its own iterator.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/TypeName.h"
#include "foundation/datatype/FastList.h"

namespace wendle {
namespace {

// Gives just the live elements, without the slots past Count; tests that care about those read
// InnerArray instead.
std::vector<int> Elements(const FastList<int>& l) { return l.ToArray(); }

TEST(FastListTest, GrowthDoublesFromTheStartCapacity) {
    FastList<int> list;
    EXPECT_EQ(list.Capacity(), 8);
    for (int i = 0; i < 8; ++i) {
        list.Add(i);
    }
    EXPECT_EQ(list.Capacity(), 8);
    // Eight elements fill the array exactly; only the ninth Add finds no room and doubles it.
    list.Add(8);
    EXPECT_EQ(list.Capacity(), 16);

    // Doubling zero would never make room, so the first growth goes to 1. After that it doubles to
    // 2 and 4, and the fourth element still fits.
    FastList<int> zero(0);
    std::vector<int> caps;
    for (int i = 0; i < 4; ++i) {
        zero.Add(i);
        caps.push_back(zero.Capacity());
    }
    EXPECT_EQ(caps, (std::vector<int>{1, 2, 4, 4}));

    FastList<int> ranged;
    FastList<int> eight;
    for (int i = 0; i < 8; ++i) {
        eight.Add(i);
    }
    // The request is 0 held + 8 incoming + 1 spare = 9, which is more than 8, so the array doubles
    // even though the elements alone would have fitted.
    ranged.AddRange(eight);
    EXPECT_EQ(ranged.Capacity(), 16) << "AddRange reserves one slot more";
}

// The argument can be a reference or span into the list's own array, which growth replaces. The
// value has to be taken, or the old array kept alive, until the new slots are written.
TEST(FastListTest, GrowingKeepsArgumentsTakenFromTheListItself) {
    // A string this long keeps its characters on the heap, so reading a slot that was moved from
    // or released is much likelier to show up as wrong text.
    const std::string first = "a first element too long for the short-string buffer";
    FastList<std::string> added(1);
    added.Add(first);
    added.Add(added[0]);  // grows while reading its own slot
    EXPECT_EQ(added.ToArray(), (std::vector<std::string>{first, first}));

    FastList<std::string> inserted(1);
    inserted.Add(first);
    // With capacity 1 the insert both grows the array and shifts the very element it was asked to
    // insert.
    inserted.Insert(0, inserted[0]);
    EXPECT_EQ(inserted.ToArray(), (std::vector<std::string>{first, first}));

    FastList<std::string> spanned(2);
    spanned.Add(first);
    spanned.Add("b");
    spanned.AddRange(spanned.InnerArray());
    EXPECT_EQ(spanned.ToArray(), (std::vector<std::string>{first, "b", first, "b"}));
    // Start 1, length 2: the slots read are "b" and the second copy of the first string, again out
    // of the array being appended to.
    spanned.AddRange(spanned.InnerArray(), 1, 2);
    EXPECT_EQ(spanned.ToArray(), (std::vector<std::string>{first, "b", first, "b", "b", first}));

    FastList<std::string> self(2);
    self.Add(first);
    self.Add("b");
    self.AddRange(self);
    EXPECT_EQ(self.ToArray(), (std::vector<std::string>{first, "b", first, "b"}));
    // 2 held + 2 incoming + 1 spare = 5, which beats the doubled capacity of 4, so growth takes
    // the larger of the two.
    EXPECT_EQ(self.Capacity(), 5) << "AddRange still reserves one slot more";
}

TEST(FastListTest, InsertOfAnElementTheShiftMovesKeepsItsValue) {
    FastList<int> l;
    l.Add(1);
    l.Add(2);
    l.Add(3);
    l.Insert(0, l[1]);  // no growth: the shift moves the slot the argument names
    // The shift puts the old first element, 1, into slot 1. Reading the argument only after that
    // would give 1, 1, 2, 3.
    EXPECT_EQ(Elements(l), (std::vector<int>{2, 1, 2, 3}));
}

TEST(FastListTest, AdoptedArrayIsSharedUntilTheFirstGrowth) {
    auto shared = std::make_shared<std::vector<int>>(std::vector<int>{1, 2, 3});
    FastList<int> list(shared);
    EXPECT_EQ(list.Count(), 3);
    // The list works directly on the caller's vector, so a write through the indexer is visible on
    // both sides.
    list[0] = 10;
    EXPECT_EQ((*shared)[0], 10);
    // The three adopted slots are full, so this Add moves the list to an array of its own, and the
    // caller's vector keeps its values from then on.
    list.Add(4);  // grows
    list[1] = 20;
    EXPECT_EQ((*shared)[1], 2) << "separate after growth";
    // An adopted empty vector means capacity 0, so the first Add grows to 1 and not to the default
    // 8.
    FastList<int> empty(std::make_shared<std::vector<int>>());
    empty.Add(5);
    EXPECT_EQ(empty.Capacity(), 1);
}

TEST(FastListTest, CopyKeepsTheCapacityAndEverySlot) {
    FastList<int> src;
    src.Add(1);
    src.Add(2);
    src.Add(3);
    src.InnerArray()[5] = 99;  // a slot past Count
    FastList<int> copy(src);
    EXPECT_EQ(copy.Count(), 3);
    EXPECT_EQ(copy.Capacity(), 8);
    // The copy takes over the whole array, not just the first Count slots, so even a value outside
    // the elements comes along.
    EXPECT_EQ(copy.InnerArray()[5], 99);
    // Unlike an adopted array, a copied one is separate: this write must not reach the source.
    copy[0] = 7;
    EXPECT_EQ(src[0], 1);
}

TEST(FastListTest, InsertAndTheTwoRemovals) {
    struct Case {
        const char* what;
        std::function<void(FastList<int>&)> op;
        std::vector<int> elements;
        // Shows what a removal leaves behind. From 1, 2, 3, RemoveAt(0) shifts to 2, 3 and slot 2
        // keeps its old 3, while RemoveAt(last) and FastRemoveAt(0) set it to 0. FastRemoveAt
        // fills the hole with the last element, which gives 3, 2 and gives up the order.
        int slot2;  // what slot 2 holds afterwards
    };
    const std::vector<Case> cases = {
        {"Insert(0)", [](auto& l) { l.Insert(0, 9); }, {9, 1, 2, 3}, 2},
        {"Insert(Count)", [](auto& l) { l.Insert(3, 9); }, {1, 2, 3, 9}, 3},
        {"RemoveAt(0)", [](auto& l) { l.RemoveAt(0); }, {2, 3}, 3},
        {"RemoveAt(last)", [](auto& l) { l.RemoveAt(2); }, {1, 2}, 0},
        {"FastRemoveAt(0)", [](auto& l) { l.FastRemoveAt(0); }, {3, 2}, 0},
        {"RemoveRange(0,2)", [](auto& l) { l.RemoveRange(0, 2); }, {3}, 3},
        {"Remove(2)", [](auto& l) { EXPECT_TRUE(l.Remove(2)); }, {1, 3}, 3},
        {"FastRemove(1)", [](auto& l) { EXPECT_TRUE(l.FastRemove(1)); }, {3, 2}, 0},
        {"Remove(missing)", [](auto& l) { EXPECT_FALSE(l.Remove(7)); }, {1, 2, 3}, 3},
        {"Reverse", [](auto& l) { l.Reverse(); }, {3, 2, 1}, 1},
    };
    for (const Case& c : cases) {
        FastList<int> l;
        l.Add(1);
        l.Add(2);
        l.Add(3);
        c.op(l);
        EXPECT_EQ(Elements(l), c.elements) << c.what;
        // Read from the raw array, since after a removal slot 2 is no longer an element.
        EXPECT_EQ(l.InnerArray()[2], c.slot2) << c.what;
    }
    FastList<int> dup;
    for (int v : {5, 6, 5}) {
        dup.Add(v);
    }
    dup.Remove(5);
    EXPECT_EQ(Elements(dup), (std::vector<int>{6, 5})) << "only the first occurrence goes";
}

TEST(FastListTest, ClearKeepsSlotsDeepClearResetsThem) {
    FastList<std::string> l;
    l.Add("a");
    l.Add("b");
    l.Clear();
    EXPECT_EQ(l.Count(), 0);
    EXPECT_EQ(l[1], "b") << "the indexer still reads old slots";
    l.DeepClear();
    EXPECT_EQ(l[1], "");
    // Slot 7 was never used; DeepClear works on the array, not on Count, which is already 0 here.
    EXPECT_EQ(l[7], "");
}

TEST(FastListTest, PopLastAndOutOfArrayAccess) {
    // Two slots for at most one element leave slot 1 inside the array but beyond Count, which the
    // last check needs.
    FastList<int> l(2);
    l.Add(4);
    EXPECT_EQ(l.PopLast(), 4);
    EXPECT_EQ(l.InnerArray()[0], 4) << "the slot is not reset";
    EXPECT_THROW(l.PopLast(), std::out_of_range);
    EXPECT_EQ(l.Count(), 0) << "a failed pop leaves the list empty, not negative";
    EXPECT_THROW(l.RemoveAt(0), std::out_of_range);
    EXPECT_THROW(l.FastRemoveAt(0), std::out_of_range);
    EXPECT_EQ(l.Count(), 0) << "nor does a removal from an empty list";
    // The failed calls must not have moved Count: from -1 this Add would aim below slot 0.
    l.Add(5);
    EXPECT_EQ(l.InnerArray()[0], 5);
    EXPECT_THROW((void)l[2], std::out_of_range);
    EXPECT_THROW((void)l[-1], std::out_of_range);
    EXPECT_NO_THROW((void)l[1]) << "indexes are checked against the array, not Count";
}

TEST(FastListTest, CopyToGrowsTheTargetToTheCapacity) {
    FastList<int> src(32);
    src.Add(1);
    src.Add(2);
    FastList<int> target(4);
    // The target is filled with a marker value first, so that slots the copy does not touch can be
    // recognized.
    for (int v : {7, 7, 7, 7}) {
        target.Add(v);
    }
    // The target is sized by the source's capacity, 32, not by its two elements, while its Count
    // drops from 4 to 2.
    src.CopyTo(target);
    EXPECT_EQ(target.Capacity(), 32);
    EXPECT_EQ(target.Count(), 2);
    EXPECT_EQ(Elements(target), (std::vector<int>{1, 2}));
    EXPECT_EQ(target.InnerArray()[3], 7) << "later slots are left as they were";
    std::vector<int> out(4, 0);
    src.CopyTo(std::span<int>(out), 2);
    EXPECT_EQ(out, (std::vector<int>{0, 0, 1, 2}));
    // Start 3 leaves one free place for two elements, so the copy raises; start 2 above fitted
    // exactly.
    EXPECT_THROW(src.CopyTo(std::span<int>(out), 3), std::out_of_range);
}

TEST(FastListTest, EnumerateFillsTheCallersList) {
    FastList<int> src, out;
    src.Enumerate(out);
    EXPECT_EQ(out.Count(), 0);
    for (int i = 0; i < 8; ++i) {
        src.Add(i);
    }
    // Calling through the base type checks that the list's own version is reached from there too.
    FastEnumerable<int>& asEnumerable = src;
    asEnumerable.Enumerate(out);
    EXPECT_EQ(out.Count(), 8);
    // Nine is the eight elements plus one spare slot, so the default capacity of 8 is not enough.
    EXPECT_GE(out.Capacity(), 9);
}

TEST(FastListTest, ToStringListsTheElements) {
    FastList<int> l;
    // An empty list gives its type name alone. The name is taken from the list, so the checks
    // below fix only the text after it.
    const std::string name = l.ToString();
    EXPECT_NE(name.find("FastList<int>"), std::string::npos);
    l.Add(1);
    l.Add(2);
    l.Add(3);
    EXPECT_EQ(l.ToString(), name + ": 1, 2, 3");
    FastList<std::shared_ptr<std::string>> refs;
    refs.Add(std::make_shared<std::string>("x"));
    refs.Add(nullptr);
    EXPECT_EQ(refs.ToString().substr(refs.ToString().find(": ")), ": x, ") << "a null element gives an empty text";
    // A null C string needs its own handling, because building a std::string from one is
    // undefined.
    FastList<const char*> texts;
    for (const char* t : {"x", static_cast<const char*>(nullptr), "yz"}) {
        texts.Add(t);
    }
    EXPECT_EQ(texts.ToString(), std::string(eng::QualifiedTypeName<FastList<const char*>>()) + ": x, , yz");
}

TEST(FastListTest, IteratorFinishesForGoodAndCannotReset) {
    FastList<int> l;
    l.Add(1);
    auto it = l.GetEnumerator();
    ASSERT_TRUE(it.MoveNext());
    EXPECT_EQ(it.Current(), 1);
    EXPECT_FALSE(it.MoveNext());
    // The new element lies exactly where the iterator stopped. An iterator that only compared its
    // position with Count would now go on, so the finished state has to be remembered.
    l.Add(2);
    EXPECT_FALSE(it.MoveNext()) << "finished iterators stay finished";
    EXPECT_THROW(it.Reset(), std::logic_error);

    std::vector<int> seen;
    // Growth replaces the array while v still refers to the old one, so the body must not use v
    // after the adds. The added values start at 100, so the branch runs just once.
    for (int& v : l) {
        seen.push_back(v);
        if (v == 1) {
            for (int i = 0; i < 10; ++i) {
                l.Add(100 + i);  // grows the array during the loop
            }
        }
        // A bound for the case that the loop never catches up with the end; the expected number of
        // visits is 2 + 10 = 12.
        if (seen.size() > 20) {
            break;
        }
    }
    EXPECT_EQ(seen.size(), 12u) << "appended elements are visited";
}

}  // namespace
}  // namespace wendle
