// The legacy text tables: one text per key in the device language and in English.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/legacy/Data.h"

namespace wendle {

/// The static store of the legacy text tables "config/language.txt" and
/// "config/languageplus.txt". Both fill the same two dictionaries (a later key replaces the
/// earlier text); keys are stored as written and looked up in lower case. Global state: a
/// reset empties both dictionaries.
class Language {
public:
    static constexpr std::string_view kLanguageFile = "config/language.txt";
    static constexpr std::string_view kLanguagePlusFile = "config/languageplus.txt";

    /// Reads both files, then logs "init HVLanguage finish".
    static void init();
    /// Reads one table file (through `LocalFile::ReadAllText`) into the dictionaries.
    static void readLanguage(std::string_view path);
    /// Reads the text of one table into the dictionaries: a bad separator, missing columns or a
    /// line of the wrong field count logs its error and stops (the lines before it stay).
    static void ReadLanguageText(std::string_view text);

    /// The text of `key` (lower-cased) in the device language, else in English, else "";
    /// with a non-empty `values` tree its placeholders are filled. `bundle` only names a group.
    [[nodiscard]] static std::string get(std::string_view key, const Data* values = nullptr,
                                         std::string_view bundle = {});
    [[nodiscard]] static std::string getBuildings(std::string_view key, const Data* values = nullptr);
    [[nodiscard]] static std::string getGame(std::string_view key, const Data* values = nullptr);
    [[nodiscard]] static std::string getManual(std::string_view key, const Data* values = nullptr);
    [[nodiscard]] static std::string getMessages(std::string_view key, const Data* values = nullptr);
    [[nodiscard]] static std::string getMine(std::string_view key, const Data* values = nullptr);
    [[nodiscard]] static std::string getNotice(std::string_view key, const Data* values = nullptr);
    [[nodiscard]] static std::string getNpc(std::string_view key, const Data* values = nullptr);
    [[nodiscard]] static std::string getRanks(std::string_view key, const Data* values = nullptr);
    [[nodiscard]] static std::string getStore(std::string_view key, const Data* values = nullptr);
    /// The tip texts take no values: `values` is not passed on.
    [[nodiscard]] static std::string getTips(std::string_view key, const Data* values = nullptr);
    [[nodiscard]] static std::string getTutorials(std::string_view key, const Data* values = nullptr);
    [[nodiscard]] static std::string getUnits(std::string_view key, const Data* values = nullptr);
    [[nodiscard]] static std::string getWmbasesinfo(std::string_view key, const Data* values = nullptr);
    /// The tip of key (r mod 47), r drawn from 0 to 499 from the engine's random source.
    [[nodiscard]] static std::string getRandomTip();
    /// The name of resource type 1 to 4 (metal, oil, credits, time); "" for other types.
    [[nodiscard]] static std::string getResourceName(int32_t type);

    /// Key -> text in the device language.
    [[nodiscard]] static Data& m_langDict();
    /// Key -> English text.
    [[nodiscard]] static Data& m_englishDict();
};

}  // namespace wendle
