// Texts for tests that compare what is shown: every key answers a text made from the key.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/design/LocalizationBridge.h"
#include "ui/common/localization/Localization.h"

namespace wendle::test {

/// Answers every key while it lives: the text set for it in `texts`, else `prefix` + key +
/// `suffix`. Without loaded texts every look-up answers "", so a test that compares a shown text
/// with the text of its key passes when both are empty; here each key answers a text of its own
/// that is never empty. Registered with the localization from construction to destruction;
/// declare it after the engine harness, which resets the localization with the global state.
class EchoTexts : public ILocalizationExt {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;

    explicit EchoTexts(std::string prefix = {}, std::string suffix = {}, Texts set = {})
        : texts(std::move(set)), prefix_(std::move(prefix)), suffix_(std::move(suffix)) {
        Localization::Instance()->RegisterExtLocalization(this);
    }
    ~EchoTexts() override {
        if (bridged_) {
            LocalizationBridge::Install({}, {});
        }
        if (Localization::HasInstance()) {
            Localization::Instance()->UnregisterExtLocalization(this);
        }
    }
    EchoTexts(const EchoTexts&) = delete;
    EchoTexts& operator=(const EchoTexts&) = delete;

    /// Also answers code below the localization layer, which reads texts through the bridge, with
    /// English as the current language; until destruction.
    void AnswerBridge() {
        bridged_ = true;
        LocalizationBridge::Install([this](std::string_view key, bool) { return Text(key); },
                                    [] { return std::string("English"); });
    }

    /// The text that `key` answers.
    [[nodiscard]] std::string Text(std::string_view key) const {
        const auto it = texts.find(key);
        return it != texts.end() ? it->second : prefix_ + std::string(key) + suffix_;
    }

    bool GetText(std::string_view, std::string_view key, std::string& out) override {
        out = Text(key);
        return true;
    }

    Texts texts;  ///< keys that answer these texts instead of the echo

private:
    std::string prefix_;
    std::string suffix_;
    bool bridged_ = false;
};

}  // namespace wendle::test
