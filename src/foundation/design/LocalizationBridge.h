// The localisation services that code below the localisation layer needs (markers, config
// rows, records), filled in by that layer at start-up (the foundation cannot include it).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace wendle {

/// Text look-up and current language for code below the localisation layer. Until the
/// layer installs its functions, every text is missing (empty) and the language is empty.
class LocalizationBridge {
public:
    using GetTextFn = std::function<std::string(std::string_view key, bool showKey)>;
    using LanguageFn = std::function<std::string()>;
    using FlagFn = std::function<bool()>;

    LocalizationBridge() = delete;

    /// Installs (or with empty functions removes) the look-ups: the text of a key, the
    /// current language name and its short code.
    static void Install(GetTextFn getText, LanguageFn currentLanguage, LanguageFn languageSimple = {});

    /// Installs (or with an empty function removes) the look-up of whether the device's system
    /// language is Chinese (plain, simplified or traditional).
    static void InstallDeviceLanguage(FlagFn deviceIsChinese);

    /// The text of `key` in the current language, with the key showing through for a missing
    /// text while the debug switch is on; empty when missing or not installed.
    [[nodiscard]] static std::string GetText(std::string_view key) { return GetText(key, true); }
    /// `Localization.GetText(key, showKey)`: the text of `key`; with `showKey` and the debug
    /// switch on, a missing text gives the key. Empty when not installed.
    [[nodiscard]] static std::string GetText(std::string_view key, bool showKey);
    /// The current language name used in per-language folders; empty when not installed.
    [[nodiscard]] static std::string CurrentLanguage();
    /// `Localization.CurLanguageSimple`: the short code of the current language; empty when
    /// not installed.
    [[nodiscard]] static std::string CurLanguageSimple();
    /// True when the device's system language is Chinese of any script; false when not
    /// installed.
    [[nodiscard]] static bool IsDeviceLanguageChinese();
};

}  // namespace wendle
