// A recording customer-service message for the dialogs' tests.
#pragma once

#include <memory>

#include "app/ports/LaunchKFPort.h"

namespace wendle::test {

/// Counts the `LaunchKF` messages sent.
class FakeLaunchKF final : public LaunchKFPort {
public:
    void LaunchKF() override { ++sent; }

    /// Makes a fake, installs it and returns it.
    static std::shared_ptr<FakeLaunchKF> Install() {
        auto fake = std::make_shared<FakeLaunchKF>();
        LaunchKFPort::Install(fake);
        return fake;
    }

    int sent = 0;  ///< messages sent
};

}  // namespace wendle::test
