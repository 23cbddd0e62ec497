// The counts of kept values' sources: each moves alone, and the count of all moves with every one.
#include <cstdint>

#include <gtest/gtest.h>

#include "foundation/datatype/RevisionCounter.h"

namespace wendle {
namespace {

// Checks that counters told apart by a tag type move separately while AnyRevision follows both;
// the tags are template arguments and need no definition. Each case reads the counts, bumps, reads
// again and compares the differences.
struct FirstTag;
struct SecondTag;
using First = RevisionCounter<FirstTag>;
using Second = RevisionCounter<SecondTag>;

TEST(RevisionCounterTest, EachBumpMovesItsOwnCountAndTheCountOfAll) {
    struct Counts {
        uint64_t first, second, any;
    };
    // Reads all three counts together; differences are used because the counts are shared state
    // that earlier cases have already moved.
    const auto now = [] { return Counts{First::Current(), Second::Current(), AnyRevision::Current()}; };
    struct Case {
        const char* what;
        void (*bump)();
        uint64_t first, second;  // how far each count moves
    };
    const Case cases[] = {
        {"nothing bumped, only read", [] {}, 0, 0},
        {"the first", [] { First::Bump(); }, 1, 0},
        {"the second", [] { Second::Bump(); }, 0, 1},
        {"both",
         [] {
             First::Bump();
             Second::Bump();
         },
         1, 1},
        {"the first twice",
         [] {
             First::Bump();
             First::Bump();
         },
         2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Counts before = now();
        c.bump();
        const Counts after = now();
        EXPECT_EQ(after.first - before.first, c.first);
        EXPECT_EQ(after.second - before.second, c.second);
        // Bumping both moves the total by 1 + 1 = 2, so it counts bumps and not calls of the case.
        EXPECT_EQ(after.any - before.any, c.first + c.second);
    }
}

}  // namespace
}  // namespace wendle
