// Test support for the shared pop-ups: the framework fixture with texts from a fixed table.
#pragma once

#include <functional>

#include "engine/core/GlobalState.h"
#include "support/EchoTexts.h"
#include "ui/framework/FrameworkFixture.h"

namespace wendle::test {

/// The framework fixture with the texts installed; steps of 1/64 s keep times exact.
class PopupTest : public FrameworkTest {
protected:
    static constexpr double kDt = 1.0 / 64;

    // The item names come through the bridge the lower layers read.
    PopupTest() { texts.AnswerBridge(); }
    /// Frames of `kDt` until `seconds` have passed.
    void Run(double seconds) { h.RunFor(seconds, kDt); }
    /// Frames of `kDt` until `pred` holds (at most 5 s of them).
    bool Until(const std::function<bool()>& pred) { return h.RunUntil(pred, 320, kDt); }

    EchoTexts texts{"T:"};  // a key of `texts.texts` answers its text, any other "T:" and the key
};

}  // namespace wendle::test
