// The scripted drops: a list is read whole, in its order, or refused with the reason.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/session/ArenaDrops.h"

namespace wendle::test {
namespace {

// The first entry is due at frame 30 and the second at frame 1, so finding 30 at index 0 shows
// that the reader keeps the written order and does not sort by frame.
TEST(ArenaDropsTest, AListIsReadInItsOrderWithEveryMember) {
    const auto list = ReadArenaDrops(R"({"drops": [{"frame": 30, "type": 301, "x": -1100, "y": 0},
                                                    {"frame": 1, "type": 6002, "x": 32767, "y": -32768}]})");
    ASSERT_TRUE(list) << list.error();
    ASSERT_EQ(list->drops.size(), 2u);
    EXPECT_EQ(list->drops[0]->frame, 30);
    EXPECT_EQ(list->drops[0]->type, 301);
    EXPECT_EQ(list->drops[0]->x, -1100);
    EXPECT_EQ(list->drops[1]->type, 6002);
    EXPECT_EQ(list->drops[1]->x, 32767) << "the 16-bit ends are positions";
    EXPECT_EQ(list->drops[1]->y, -32768);
    const auto empty = ReadArenaDrops(R"({"drops": []})");
    ASSERT_TRUE(empty) << empty.error();
    EXPECT_TRUE(empty->drops.empty());
}

TEST(ArenaDropsTest, WhatCannotBeDroppedIsRefusedWithTheReason) {
    struct Case {
        std::string text;
        std::string reason;
    };
    std::string many = R"({"drops": [)";
    // The bound is inclusive, so the text holds kMaxArenaDrops + 1 entries, one past the limit:
    // 1001 where the limit is 1000. The comma goes before each entry but the first, which keeps
    // the JSON valid and leaves the count as the reason for refusal.
    for (int i = 0; i <= static_cast<int>(kMaxArenaDrops); ++i) {
        many += std::string(i ? "," : "") + R"({"frame": 1, "type": 301})";
    }
    many += "]}";
    const std::vector<Case> cases = {
        {"", "not a drop list"},
        {R"({"drops": [)", "not a drop list"},
        {R"({"drops": [{"frame": -1, "type": 301}]})", "drop 0: due before frame 0"},
        {R"({"drops": [{"frame": 1, "type": 301}, {"frame": 1}]})", "drop 1: no unit type"},
        {R"({"drops": [{"frame": 1, "type": 301, "x": 40000}]})", "drop 0: outside the 16-bit positions"},
        {R"({"drops": [{"frame": 1, "type": 301, "y": -32769}]})", "drop 0: outside the 16-bit positions"},
        {many, "more than 1000 drops"},
    };
    // The number in a reason is the index in the list. The case that names drop 1 also shows that
    // drop 0, which has neither x nor y, was accepted.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 80));
        const auto list = ReadArenaDrops(c.text);
        ASSERT_FALSE(list);
        EXPECT_NE(list.error().find(c.reason), std::string::npos) << list.error();
    }
}

}  // namespace
}  // namespace wendle::test
