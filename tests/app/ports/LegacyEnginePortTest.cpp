// The start-up's legacy engine port: its default does nothing, an installed port is asked, and a reset brings the
// default back.
#include <gtest/gtest.h>

#include "app/ports/LegacyEnginePort.h"
#include "engine/core/GlobalState.h"
#include "support/EngineHarness.h"
#include "support/RecordingLegacyEnginePort.h"

namespace wendle::test {
namespace {

TEST(LegacyEnginePortTest, TheInstalledPortIsAskedAndAResetBringsBackTheDefault) {
    eng::test::EngineHarness h;
    LegacyEnginePort& none = LegacyEnginePort::Get();
    none.Init();  // the default: nothing to build, nothing happens

    RecordingLegacyEnginePort& recording = RecordingLegacyEnginePort::Install();
    EXPECT_EQ(&LegacyEnginePort::Get(), &recording);
    LegacyEnginePort::Get().Init();
    EXPECT_EQ(recording.initCalls, 1);

    LegacyEnginePort::Install(nullptr);
    EXPECT_EQ(&LegacyEnginePort::Get(), &none) << "null puts the default back";

    RecordingLegacyEnginePort::Install();
    eng::ResetGlobalState();
    EXPECT_EQ(dynamic_cast<RecordingLegacyEnginePort*>(&LegacyEnginePort::Get()), nullptr)
        << "the default again after a reset";
}

}  // namespace
}  // namespace wendle::test
