// The device identifier: derived per sandbox, stable across engines on it, replaceable.
#include <cmath>
#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/SystemInfo.h"
#include "support/EngineHarness.h"

namespace eng {
namespace {

// The inner scope ends the first harness before the second one is made, so the two sandboxes do
// not overlap, and `first` is declared outside it to survive for the last comparison. The
// identifier is asked for again through `Get()` after `Restart()`, so no reference is carried
// across the restart.
TEST(SystemInfoTest, EachSandboxIsOneDeviceThatKeepsItsIdentifier) {
    std::string first;
    {
        test::EngineHarness h;
        first = SystemInfo::Get().DeviceUniqueIdentifier();
        ASSERT_EQ(first.size(), 32u);
        EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos) << first;
        h.Restart();
        EXPECT_EQ(SystemInfo::Get().DeviceUniqueIdentifier(), first) << "the same sandbox after a restart";
    }
    test::EngineHarness other;
    EXPECT_NE(SystemInfo::Get().DeviceUniqueIdentifier(), first) << "another sandbox is another device";
}

// The derived identifier is read before anything is set, because it is the value that has to come
// back once the set one is cleared.
TEST(SystemInfoTest, ASetIdentifierReplacesTheDerivedOneUntilCleared) {
    test::EngineHarness h;
    const std::string derived = SystemInfo::Get().DeviceUniqueIdentifier();
    SystemInfo::Get().SetDeviceUniqueIdentifier("device-under-test");
    EXPECT_EQ(SystemInfo::Get().DeviceUniqueIdentifier(), "device-under-test");
    SystemInfo::Get().SetDeviceUniqueIdentifier("");
    EXPECT_EQ(SystemInfo::Get().DeviceUniqueIdentifier(), derived);
}

TEST(SystemInfoTest, TheBatteryLevelIsNoneUntilSetAndStaysWithinRange) {
    test::EngineHarness h;
    EXPECT_FALSE(SystemInfo::Get().BatteryLevel().has_value());
    struct Case {
        std::optional<float> set;
        std::optional<float> read;
    };
    // The cases run in order on one harness, so each starts from the level the case before it
    // left. NaN follows a level of 0.0, which shows that it drops a held level and is not merely
    // ignored. Values beyond the range are clamped: 1.5 reads as 1.0 and -1.0 as 0.0. The
    // comparison is exact, so a level within range must come back unchanged.
    const Case cases[] = {
        {0.21f, 0.21f},
        {0.2f, 0.2f},
        {1.5f, 1.0f},
        {-1.0f, 0.0f},
        {std::nanf(""), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SystemInfo::Get().SetBatteryLevel(c.set);
        EXPECT_EQ(SystemInfo::Get().BatteryLevel(), c.read);
    }
}

}  // namespace
}  // namespace eng
