// The start-up's entity world port: its default does nothing, an installed port gets the calls in
// order, and a reset brings the default back.
#include <gtest/gtest.h>

#include "app/ports/EntityWorldPort.h"
#include "engine/core/GlobalState.h"
#include "support/EngineHarness.h"
#include "support/RecordingEntityWorldPort.h"

namespace wendle::test {
namespace {

TEST(EntityWorldPortTest, TheInstalledPortIsAskedAndAResetBringsBackTheDefault) {
    eng::test::EngineHarness h;
    EntityWorldPort& none = EntityWorldPort::Get();
    none.CreateDefaultWorld();  // the default: no world to make, nothing happens
    none.SetTimeScale(1, 1);

    RecordingEntityWorldPort& recording = RecordingEntityWorldPort::Install();
    EXPECT_EQ(&EntityWorldPort::Get(), &recording);
    EntityWorldPort::Get().CreateDefaultWorld();
    EntityWorldPort::Get().SetTimeScale(1, 1);
    EXPECT_EQ(recording.calls, (std::vector<std::string>{"CreateDefaultWorld", "SetTimeScale(1.000000, 1.000000)"}));

    EntityWorldPort::Install(nullptr);
    EXPECT_EQ(&EntityWorldPort::Get(), &none) << "null puts the default back";

    RecordingEntityWorldPort::Install();
    eng::ResetGlobalState();
    EXPECT_EQ(dynamic_cast<RecordingEntityWorldPort*>(&EntityWorldPort::Get()), nullptr)
        << "the default again after a reset";
}

}  // namespace
}  // namespace wendle::test
