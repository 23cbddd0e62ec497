// Test support for the shared pop-ups: the framework fixture with texts from a fixed table.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/GlobalState.h"
#include "foundation/design/LocalizationBridge.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/FrameworkFixture.h"

namespace wendle::test {

/// Answers every key: a key of `texts` with its text, any other with "T:" and the key.
class FixedTexts : public ILocalizationExt {
public:
    bool GetText(std::string_view language, std::string_view key, std::string& outStr) override {
        (void)language;
        auto it = texts.find(std::string(key));
        outStr = it != texts.end() ? it->second : "T:" + std::string(key);
        return true;
    }
    std::map<std::string, std::string> texts;  ///< the texts that are not "T:" + key
};

/// The framework fixture with the texts installed; steps of 1/64 s keep times exact.
class PopupTest : public FrameworkTest {
protected:
    static constexpr double kDt = 1.0 / 64;

    PopupTest() {
        Localization::Instance()->RegisterExtLocalization(&texts);
        // The item names come through the bridge the lower layers read.
        LocalizationBridge::Install(
            [this](std::string_view key, bool) {
                std::string out;
                texts.GetText({}, key, out);
                return out;
            },
            [] { return std::string("English"); });
    }
    ~PopupTest() override {
        if (Localization::HasInstance()) {
            Localization::Instance()->UnregisterExtLocalization(&texts);
        }
    }
    /// Frames of `kDt` until `seconds` have passed.
    void Run(double seconds) { h.RunFor(seconds, kDt); }
    /// Frames of `kDt` until `pred` holds (at most 5 s of them).
    bool Until(const std::function<bool()>& pred) { return h.RunUntil(pred, 320, kDt); }

    FixedTexts texts;
};

}  // namespace wendle::test
