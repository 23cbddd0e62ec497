// The two localisation services that low-level markers need, filled in by the localisation
// layer at start-up (the foundation cannot include it).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace wendle {

/// Text look-up and current language for code below the localisation layer. Until the
/// layer installs its functions, every text is missing (empty) and the language is empty.
class LocalizationBridge {
public:
    using GetTextFn = std::function<std::string(std::string_view key)>;
    using LanguageFn = std::function<std::string()>;

    LocalizationBridge() = delete;

    /// Installs (or with empty functions removes) the look-ups.
    static void Install(GetTextFn getText, LanguageFn currentLanguage);

    /// The text of `key` in the current language; empty when missing or not installed.
    [[nodiscard]] static std::string GetText(std::string_view key);
    /// The current language name used in per-language folders; empty when not installed.
    [[nodiscard]] static std::string CurrentLanguage();
};

}  // namespace wendle
