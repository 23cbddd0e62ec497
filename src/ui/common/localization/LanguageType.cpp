// The language catalogue and the rules that pick the language the client runs in.
#include "ui/common/localization/LanguageType.h"

#include <algorithm>
#include <array>

#include "util/text/Utf8.h"

namespace wendle {

namespace {

// Holds the language catalogue and turns a configured list and a requested type number into a
// language the client can run in. ParseOfferedLanguages selects catalogue rows into an offered
// list, and GetCanUseLanguage then settles a stored or device type against that list, so the list
// has to be built first. The two constant tables are shared by the look-ups here; the one thing
// that changes is the offered list the caller passes in. The names below are indexed by
// enumeration number, so position must match LanguageType: index 10 is English.
constexpr std::array<std::string_view, 43> kTypeNames = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown",
};

// Arabic's display name is stored as five presentation-form code points, in this order.
constexpr std::string_view kArabicDisplay = "\xEF\xAF\xBD\xEF\xBA\xB3\xD8\xB1\xEF\xBA\x8E\xEF\xBB\x93";

// Row order is the order of the offered lists. Chinese (6) and Icelandic (19) have no row, so the
// code look-ups handle them before searching here. The name column also names the table asset, and
// ChineseSimplified goes by plain "Chinese" there.
constexpr std::array<LanguageInfo, 16> kCatalog = {{
    {LanguageType::ChineseSimplified, "Chinese", "chinese", "简体中文", "zh-Hans", "zh_CN"},
    {LanguageType::ChineseTraditional, "ChineseTraditional", "chinesetraditional", "繁體中文", "zh-Hant", "zh_TW"},
    {LanguageType::Japanese, "Japanese", "japanese", "日本語", "ja", "ja"},
    {LanguageType::English, "English", "english", "English", "en", "en"},
    {LanguageType::French, "French", "french", "Français", "fr", "fr"},
    {LanguageType::Spanish, "Spanish", "spanish", "Español", "es", "es"},
    {LanguageType::Russian, "Russian", "russian", "Русский", "ru", "ru"},
    {LanguageType::Korean, "Korean", "korean", "한국어", "ko", "ko"},
    {LanguageType::German, "German", "german", "Deutsch", "de", "de"},
    {LanguageType::Portuguese, "Portuguese", "portuguese", "Português", "pt", "pt"},
    {LanguageType::Vietnamese, "Vietnamese", "vietnamese", "Tiếng Việt", "vi", "vi"},
    {LanguageType::Thai, "Thai", "thai", "ไทย", "th", "th"},
    {LanguageType::Indonesian, "Indonesian", "indonesian", "Bahasa Indonesia", "id", "id"},
    {LanguageType::Turkish, "Turkish", "turkish", "Türkçe", "tr", "tr"},
    {LanguageType::Arabic, "Arabic", "arabic", kArabicDisplay, "ar", "ar"},
    {LanguageType::Italian, "Italian", "italian", "Italia", "it-IT", "it-IT"},
}};

}  // namespace

std::string LanguageTypeName(LanguageType type) {
    auto v = static_cast<int32_t>(type);
    // The check keeps a number cast from outside, such as a stored setting, from indexing past the
    // array: 10 gives "English", 43 gives "43" and -1 gives "-1".
    if (v >= 0 && v < static_cast<int32_t>(kTypeNames.size())) {
        return std::string(kTypeNames[static_cast<size_t>(v)]);
    }
    return std::to_string(v);
}

std::span<const LanguageInfo> LanguageCatalog() { return kCatalog; }

const LanguageInfo* FindCatalogLanguage(LanguageType type) {
    for (const LanguageInfo& l : kCatalog) {
        if (l.type == type) {
            return &l;
        }
    }
    return nullptr;
}

std::string_view LanguageSimpleOf(LanguageType type) {
    if (type == LanguageType::Chinese) {
        return "zh-Hans";
    }
    if (type == LanguageType::Icelandic) {
        return "pt_BR";
    }
    const LanguageInfo* l = FindCatalogLanguage(type);
    // Types without a row get "en": Czech (7) reaches this point and returns it.
    return l ? l->curLanguageSimple : std::string_view("en");
}

std::string_view CurrentLanguageSimpleOf(LanguageType type) {
    if (type == LanguageType::Chinese) {
        return "zh_CN";
    }
    if (type == LanguageType::Icelandic) {
        return "pt_BR";
    }
    const LanguageInfo* l = FindCatalogLanguage(type);
    return l ? l->currentLanguageSimple : std::string_view("en");
}

OfferedLanguages ParseOfferedLanguages(std::string_view configured) {
    // An empty setting becomes "chinese" and so offers ChineseSimplified alone, whereas " , " is
    // not empty, yields no words and offers all sixteen. The words are views into this string, so
    // it must outlive them.
    std::string lower = text::AsciiToLower(configured.empty() ? std::string_view("chinese") : configured);
    std::vector<std::string_view> words;
    std::string_view rest = lower;
    while (true) {
        size_t comma = rest.find(',');
        // Without a further comma the count is npos and the piece is the whole rest.
        std::string_view piece = text::TrimWhiteSpace(rest.substr(0, comma));
        if (!piece.empty()) {
            words.push_back(piece);
        }
        if (comma == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(comma + 1);
    }
    OfferedLanguages offered;
    // Walking the catalogue instead of the words gives catalogue order and drops duplicates:
    // "english,chinese,english" yields Chinese, then English. Unknown words match no row, so
    // "klingon" alone yields an empty list.
    for (const LanguageInfo& l : kCatalog) {
        if (words.empty() || std::find(words.begin(), words.end(), l.configWord) != words.end()) {
            offered.push_back({l.type, std::string(l.name), std::string(l.displayName)});
        }
    }
    return offered;
}

const OfferedLanguage* FindOffered(const OfferedLanguages& offered, LanguageType type) {
    for (const OfferedLanguage& o : offered) {
        if (o.type == type) {
            return &o;
        }
    }
    return nullptr;
}

LanguageType GetCanUseLanguage(OfferedLanguages& offered, LanguageType type, bool fromDevice) {
    if (type == LanguageType::Chinese) {
        type = LanguageType::ChineseSimplified;
    }
    // Applies to the device value only; a stored or requested 19 goes on unchanged to the offered
    // check.
    if (fromDevice && type == LanguageType::Icelandic) {
        type = LanguageType::English;
    }
    if (FindOffered(offered, type)) {
        return type;
    }
    // With "japanese" as the only offer, a request for French gives Japanese; with several offers
    // it gives English below.
    if (offered.size() == 1) {
        return offered.front().type;
    }
    if (offered.empty()) {
        // Adding the entry makes the returned type one that FindOffered can find.
        offered.push_back({LanguageType::English, "English", "English"});
    }
    return LanguageType::English;
}

}  // namespace wendle
