// What the legacy engine's tests share: an engine on a virtual clock with the time zone pinned, and entities that
// record their calls.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "legacy/Building.h"
#include "legacy/Hero.h"
#include "legacy/MilitaryUnit.h"
#include "support/EngineHarness.h"

namespace wendle::legacy::test {

/// The wall clock of the tests' engines: 2023-11-14 22:13:20.250 UTC.
inline constexpr int64_t kWallMicros = 1'700'000'000'250'000;

/// An engine on a virtual clock at kWallMicros, in a zone eight hours east of UTC without
/// summer time; its teardown resets the global state.
class LegacyTest : public ::testing::Test {
protected:
    LegacyTest() { h.time().SetWallUtcMicros(kWallMicros); }

    eng::test::ScopedTimeZone tz{"CST-8"};
    eng::test::EngineHarness h;
};

/// One line per call an entity gets, in the order they come.
using CallLog = std::vector<std::string>;

/// Records its ticks, detach and release as "<name> <call>".
template <class Base>
class Recording : public Base {
public:
    Recording(std::string name, CallLog& log) : name_(std::move(name)), log_(&log) {}

    void Detach() override {
        log_->push_back(name_ + " Detach");
        Base::Detach();
    }
    void Release() override { log_->push_back(name_ + " Release"); }
    void Tick(float time) override { log_->push_back(name_ + " Tick " + std::to_string(time)); }
    void TickFast() override { log_->push_back(name_ + " TickFast"); }

private:
    std::string name_;
    CallLog* log_;
};

using RecordingBuilding = Recording<Building>;
using RecordingUnit = Recording<MilitaryUnit>;
using RecordingHero = Recording<Hero>;

}  // namespace wendle::legacy::test
