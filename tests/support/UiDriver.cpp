// Driving UI widgets by the engine's presser on the harness's frames.
#include "support/UiDriver.h"

#include <gtest/gtest.h>

namespace eng::test {

UiDriver::UiDriver(EngineHarness& harness, int finger)
    : presser_([&harness] { harness.Frame(); }, [&harness](double seconds) { harness.RunFor(seconds); }, finger) {}

bool UiDriver::Reported(const PressResult& result) {
    if (!result) {
        ADD_FAILURE() << "UiDriver: " << result.error().Message();
        return false;
    }
    return true;
}

SceneObject* UiDriver::Find(std::string_view path) const {
    SceneObject* o = UiPresser::Find(path);
    if (!o) {
        ADD_FAILURE() << "UiDriver: no active object at '" << path << "'";
    }
    return o;
}

bool UiDriver::Press(std::string_view path) { return Reported(presser_.Press(path)); }

bool UiDriver::Click(std::string_view path) { return Reported(presser_.Click(path)); }

bool UiDriver::Drag(std::string_view path, Vector2 delta, int steps) {
    return Reported(presser_.Drag(path, delta, steps));
}

bool UiDriver::Hold(std::string_view path, double seconds) { return Reported(presser_.Hold(path, seconds)); }

}  // namespace eng::test
