// The formatted text look-up through the localization bridge: formats, failures and missing texts.
#include <gtest/gtest.h>

#include "foundation/design/LocalizationBridge.h"
#include "support/EngineHarness.h"
#include "util/text/LocalizedFormat.h"

namespace wendle::test {
namespace {

TEST(LocalizedFormatTest, TheLanguageTextIsTheFormatAndAFailureGivesItUnformatted) {
    struct Case {
        const char* key;
        const char* result;
        bool logged;
    } cases[] = {
        {"greet", "Hello Ann, 3 left", false},
        {"broken", "Hello {5}", true},  // no such argument: the text itself, with an error line
        {"missing", "", false},         // no text: empty while the debug switch is off
    };
    for (const auto& c : cases) {
        eng::test::EngineHarness h;
        std::vector<bool> showKeys;
        LocalizationBridge::Install(
            [&](std::string_view key, bool showKey) {
                showKeys.push_back(showKey);
                if (key == "greet") {
                    return std::string("Hello {0}, {1} left");
                }
                return key == "broken" ? std::string("Hello {5}") : std::string();
            },
            nullptr);
        eng::test::LogCapture log;
        EXPECT_EQ(text::GetText(c.key, "Ann", 3), c.result) << c.key;
        EXPECT_EQ(log.Contains("Localization TextFormat Error:"), c.logged) << c.key;
        EXPECT_EQ(showKeys, std::vector<bool>{false}) << c.key << ": the plain text is the format";
    }
}

}  // namespace
}  // namespace wendle::test
