// Callback lists: order, tokens, and changes made while firing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/design/CallbackList.h"

namespace wendle {
namespace {

TEST(CallbackListTest, ListenersChangedWhileFiringTakeEffectSafely) {
    CallbackList<int> list;
    std::vector<std::string> seen;
    uint64_t second = 0;
    uint64_t first = list.Add([&](int v) {
        seen.push_back("a" + std::to_string(v));
        list.Remove(second);                                              // skipped in this fire
        list.Add([&](int w) { seen.push_back("late" + std::to_string(w)); });  // runs from the next fire
    });
    second = list.Add([&](int v) { seen.push_back("b" + std::to_string(v)); });
    EXPECT_EQ(list.Add(nullptr), 0u) << "an empty callback is not added";
    list.Invoke(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"a1"}));
    list.Remove(first);
    list.Remove(12345);  // unknown token: ignored
    seen.clear();
    list.Invoke(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"late2"}));
    list.Clear();
    EXPECT_TRUE(list.Empty());
}

}  // namespace
}  // namespace wendle
