// Device-language numbers as the platform reports them, and the sixteen languages a build can offer.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wendle {

/// The platform's numbering of device languages.
enum class LanguageType : int32_t {
    Afrikaans = 0,            ///< not offered
    Arabic = 1,               ///< offered
    Basque = 2,               ///< not offered
    Belarusian = 3,           ///< not offered
    Bulgarian = 4,            ///< not offered
    Catalan = 5,              ///< not offered
    Chinese = 6,              ///< Chinese without script; treated as ChineseSimplified
    Czech = 7,                ///< not offered
    Danish = 8,               ///< not offered
    Dutch = 9,                ///< not offered
    English = 10,             ///< offered; the fallback
    Estonian = 11,            ///< not offered
    Faroese = 12,             ///< not offered
    Finnish = 13,             ///< not offered
    French = 14,              ///< offered
    German = 15,              ///< offered
    Greek = 16,               ///< not offered
    Hebrew = 17,              ///< not offered
    Hungarian = 18,           ///< not offered
    Icelandic = 19,           ///< stands for Brazilian Portuguese in the short codes; never offered
    Indonesian = 20,          ///< offered
    Italian = 21,             ///< offered
    Japanese = 22,            ///< offered
    Korean = 23,              ///< offered
    Latvian = 24,             ///< not offered
    Lithuanian = 25,          ///< not offered
    Norwegian = 26,           ///< not offered
    Polish = 27,              ///< not offered
    Portuguese = 28,          ///< offered
    Romanian = 29,            ///< not offered
    Russian = 30,             ///< offered
    SerboCroatian = 31,       ///< not offered
    Slovak = 32,              ///< not offered
    Slovenian = 33,           ///< not offered
    Spanish = 34,             ///< offered
    Swedish = 35,             ///< not offered
    Thai = 36,                ///< offered
    Turkish = 37,             ///< offered
    Ukrainian = 38,           ///< not offered
    Vietnamese = 39,          ///< offered
    ChineseSimplified = 40,   ///< offered
    ChineseTraditional = 41,  ///< offered
    Unknown = 42,             ///< the type before the first language setting
};

/// The enumeration name of a type ("English", "ChineseSimplified"); the number for values
/// outside the enumeration.
[[nodiscard]] std::string LanguageTypeName(LanguageType type);

/// One language a build can offer.
struct LanguageInfo {
    LanguageType type;                       ///< device-language number
    std::string_view name;                   ///< language name: `CurrentLanguage` and the table asset's name
    std::string_view configWord;             ///< how the configured language list names it
    std::string_view displayName;            ///< shown in the settings dialog
    std::string_view curLanguageSimple;      ///< short code sent to the servers
    std::string_view currentLanguageSimple;  ///< the other short code form
};

/// The sixteen languages in catalogue order (the order of every offered list).
[[nodiscard]] std::span<const LanguageInfo> LanguageCatalog();
/// The catalogue row of a type, or null.
[[nodiscard]] const LanguageInfo* FindCatalogLanguage(LanguageType type);

/// The `CurLanguageSimple` code of any type ("en" for types outside the catalogue).
[[nodiscard]] std::string_view LanguageSimpleOf(LanguageType type);
/// The `CurrentLanguageSimple` code of any type ("en" for types outside the catalogue).
[[nodiscard]] std::string_view CurrentLanguageSimpleOf(LanguageType type);

/// One offered language: its type, language name and display name.
struct OfferedLanguage {
    LanguageType type;        ///< device-language number
    std::string name;         ///< language name
    std::string displayName;  ///< shown in the settings dialog
};

/// The offered languages in catalogue order (at most one entry per type).
using OfferedLanguages = std::vector<OfferedLanguage>;

/// The languages that a configured list offers: the configuration words separated by ","
/// (case and surrounding white space ignored, empty pieces dropped, unknown words ignored);
/// an empty list means "chinese"; a list with no word left at all offers every language.
[[nodiscard]] OfferedLanguages ParseOfferedLanguages(std::string_view configured);
/// The offered entry of a type, or null.
[[nodiscard]] const OfferedLanguage* FindOffered(const OfferedLanguages& offered, LanguageType type);

/// The type the client can run in when `type` is asked for (`fromDevice`: it is the device
/// language): 6 counts as 40; a device value of 19 counts as 10; an offered type stays;
/// otherwise the only offered type, or 10 when several are offered. With nothing offered,
/// English is added to `offered` and 10 is returned.
[[nodiscard]] LanguageType GetCanUseLanguage(OfferedLanguages& offered, LanguageType type, bool fromDevice);

}  // namespace wendle
