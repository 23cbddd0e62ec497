// A server list cut to what its screen shows: how many entries get rows, which ones, and the one log line a cut
// leaves.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Subscription.h"
#include "ui/common/widgets/ServerListBound.h"

namespace wendle::test {
namespace {

// Gives a ServerListBound list lengths and containers, then checks how many entries it lets
// through and what it logs. The fixture listens to the logger during a test and keeps the warnings
// that contain "the server listed", so tests can compare them by text or by count. A bound
// remembers the length it last saw, so the order of Take and First calls on one bound decides
// which of them log.
class ServerListBoundTest : public ::testing::Test {
protected:
    ServerListBoundTest() {
        sub_ = eng::Logger::AddListener([this](eng::LogType type, std::string_view text) {
            if (type == eng::LogType::Warning && text.find("the server listed") != std::string_view::npos) {
                warnings.emplace_back(text);
            }
        });
    }
    std::vector<std::string> warnings;

private:
    // Declared after warnings and so destroyed before it; the listener appends to that vector
    // through this.
    eng::Subscription sub_;
};

TEST_F(ServerListBoundTest, AListUpToWhatTheScreenShowsKeepsEveryEntryALongerOneItsFirstWithOneLine) {
    struct Case {
        size_t listed;
        size_t taken;
        const char* line;  ///< the warning a fill leaves; empty: none
    };
    const Case cases[] = {
        {0, 0, ""},
        {9, 9, ""},
        {10, 10, ""},
        {11, 10, "UIArenaDialog: the server listed 11 opponents; the screen shows 10, 1 dropped"},
        {200'000, 10, "UIArenaDialog: the server listed 200000 opponents; the screen shows 10, 199990 dropped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listed);
        warnings.clear();
        // A new bound per case, so no length remembered from an earlier case can silence the line.
        ServerListBound bound("UIArenaDialog", "opponents", 10);
        EXPECT_EQ(bound.Take(c.listed), c.taken);
        EXPECT_EQ(warnings,
                  std::string(c.line).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.line});
    }
}

TEST_F(ServerListBoundTest, ACutIsLoggedOnceUntilTheListsLengthChanges) {
    ServerListBound bound("UIDeclareWarList", "alliances", 3);
    for (int refill = 0; refill < 5; ++refill) {
        EXPECT_EQ(bound.Take(50), 3u);
    }
    EXPECT_EQ(warnings.size(), 1u) << "a screen refilled from the same reply says it once";
    EXPECT_EQ(bound.Take(60), 3u);
    EXPECT_EQ(warnings.size(), 2u) << "a new length is a new cut";
    // Two entries fit into three, so nothing is logged, but the remembered 60 is replaced and the
    // next 60 counts as new.
    EXPECT_EQ(bound.Take(2), 2u);
    EXPECT_EQ(bound.Take(60), 3u);
    EXPECT_EQ(warnings.size(), 3u) << "after a list that fitted, a cut is new again";
}

TEST_F(ServerListBoundTest, TheEntriesKeptAreTheFirstInTheListsOrderForVectorsAndMaps) {
    ServerListBound bound("UIBanditAttackOtherDialog", "participants", 4);
    const std::vector<int> list{5, 4, 3, 2, 1, 0};
    const auto first = bound.First(list);
    EXPECT_EQ(std::vector<int>(first.begin(), first.end()), (std::vector<int>{5, 4, 3, 2}));

    const std::map<int, char> byId{{7, 'a'}, {1, 'b'}, {4, 'c'}};
    std::string kept;
    // The second argument lowers the limit from 4 to 2: keys 1 and 4 are kept, 7 is cut.
    for (const auto& [id, value] : bound.First(byId, 2)) {
        kept += value;
    }
    EXPECT_EQ(kept, "bc") << "a map's first entries by key, up to what the config row allows";
    EXPECT_TRUE(bound.First(byId, 0).empty());
    // Cutting 6 entries to 4 gave one warning and 3 to 2 another; the call with limit 0 met length
    // 3 again.
    EXPECT_EQ(warnings.size(), 2u) << "the map's length was reported already";
}

}  // namespace
}  // namespace wendle::test
