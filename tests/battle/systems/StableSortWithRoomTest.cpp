// The stable sort with a kept room: the same order as std::stable_sort for lists below, at and
// around the insertion runs and the merge widths, with many equal keys, and a room that is reused
// (already larger, or holding old elements) without changing the outcome.
#include <algorithm>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "battle/systems/StableSortWithRoom.h"

namespace wendle::test {
namespace {

struct Item {
    int key = 0;
    int order = 0;  // its place before the sort: tells equal keys apart
    bool operator==(const Item&) const = default;
};

bool ByKey(const Item& a, const Item& b) { return a.key < b.key; }

std::vector<Item> Draw(std::mt19937& rng, size_t n, int keys) {
    std::vector<Item> items;
    for (size_t i = 0; i < n; ++i) {
        items.push_back({static_cast<int>(rng() % static_cast<unsigned>(keys)), static_cast<int>(i)});
    }
    return items;
}

TEST(StableSortWithRoomTest, SortsAsStdStableSortByCase) {
    struct Case {
        size_t n;
        int keys;
    };
    const Case cases[] = {{0, 1},  {1, 1},  {2, 1},  {2, 2},   {15, 3},    {16, 3},  {17, 3},      {31, 2},  {32, 2},
                          {33, 5}, {64, 4}, {65, 1}, {100, 7}, {500, 250}, {500, 2}, {1000, 1000}, {1025, 9}};
    std::mt19937 rng(21);
    std::vector<Item> room;
    for (const Case& c : cases) {
        for (int round = 0; round < 3; ++round) {
            std::vector<Item> items = Draw(rng, c.n, c.keys);
            if (round == 2) {
                std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.key > b.key; });
            }
            std::vector<Item> expected = items;
            std::stable_sort(expected.begin(), expected.end(), ByKey);
            StableSortWithRoom(items, room, ByKey);
            EXPECT_EQ(items, expected) << "n=" << c.n << " keys=" << c.keys << " round " << round;
        }
    }
    EXPECT_GE(room.size(), 1025u) << "the room grew to the longest list";
}

TEST(StableSortWithRoomTest, ARoomOfOldElementsDoesNotLeakIntoTheList) {
    std::vector<Item> room(300, Item{-1, -1});
    std::mt19937 rng(4);
    std::vector<Item> items = Draw(rng, 70, 3);
    std::vector<Item> expected = items;
    std::stable_sort(expected.begin(), expected.end(), ByKey);
    StableSortWithRoom(items, room, ByKey);
    EXPECT_EQ(items, expected);
    EXPECT_EQ(room.size(), 300u) << "a larger room is not shrunk";
}

}  // namespace
}  // namespace wendle::test
