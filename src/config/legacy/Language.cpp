// The legacy text tables: one text per key in the device language and in English.
#include "config/legacy/Language.h"

#include <vector>

#include "config/legacy/Device.h"
#include "config/legacy/LocalFile.h"
#include "config/legacy/MainExtensionMethods.h"
#include "engine/core/GlobalState.h"
#include "engine/core/RandomSource.h"
#include "foundation/text/AsciiText.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

// Loads quoted, comma-separated tables into two dictionaries that the look-ups share through
// State(). init reads the main file and then the second one, so an entry of the second replaces
// one with the same key. ReadLanguageText finds its columns by the names in the first line and
// stores the "string" rows under their keys. get tries the device text first and the English text
// second, and the group getters go through it. Look-ups made before a table is read find nothing
// and give an empty string.
struct LanguageState {
    Data langDict{DATA_TYPE::Type_Dictionary};     // key -> text in the device language
    Data englishDict{DATA_TYPE::Type_Dictionary};  // key -> English text
};

LanguageState& State() { return eng::Global<LanguageState>(); }

constexpr std::string_view kFieldSeparator = "\",\"";

// Works from left to right and searches on behind each inserted text, so a replacement that holds
// the pattern is not replaced again. `what` must not be empty: an empty pattern is found at every
// position.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

// The line without its opening and closing quote; none for a line too short to have both.
bool Inner(std::string_view line, std::string_view& inner) {
    if (line.size() < 2) {
        return false;
    }
    inner = line.substr(1, line.size() - 2);
    return true;
}

// Changes only the ASCII letters A to Z; the bytes of multi-byte UTF-8 characters stay as they
// are.
std::string Lower(std::string_view key) {
    std::string out(key);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

}  // namespace

void Language::init() {
    readLanguage(kLanguageFile);
    readLanguage(kLanguagePlusFile);
    DebugLogger::Log("init HVLanguage finish");
}

void Language::readLanguage(std::string_view path) { ReadLanguageText(LocalFile::ReadAllText(path)); }

void Language::ReadLanguageText(std::string_view text) {
    // A file that gave no text arrives here as an empty string and leaves both dictionaries as
    // they were, with no error logged.
    if (text.empty()) {
        return;
    }
    // One separator serves the whole text: a single CRLF anywhere selects CRLF, and a lone line
    // feed then stays inside its line. A text with no line break at all is refused.
    std::string_view separator;
    if (text.find("\r\n") != std::string_view::npos) {
        separator = "\r\n";
    } else if (text.find('\n') != std::string_view::npos) {
        separator = "\n";
    } else {
        DebugLogger::LogError("多语言分割符错误！");
        return;
    }
    const std::vector<std::string_view> lines = SplitAt(text, separator);
    std::string_view header;
    int typeIndex = -1;
    int keyIndex = -1;
    int enIndex = -1;
    int langIndex = -1;
    size_t columns = 0;
    // Cutting only the outer quotes leaves the inner ones to the field separator:
    // "type","key","en" becomes type","key","en and splits into three names.
    if (Inner(lines.front(), header)) {
        const std::vector<std::string_view> names = SplitAt(header, kFieldSeparator);
        columns = names.size();
        const std::string language = Device::getLanguage();
        for (size_t i = 0; i < names.size(); ++i) {
            const int index = static_cast<int>(i);
            if (names[i] == "type") {
                typeIndex = index;
            } else if (names[i] == "key") {
                keyIndex = index;
            } else if (names[i] == "en") {
                enIndex = index;
            }
            // Tested apart from the chain above because the device language may itself be en; that
            // one column then serves both dictionaries.
            if (names[i] == language) {
                langIndex = index;
            }
        }
        // With no column for the device language, the English column stands in for it.
        if (langIndex < 0) {
            langIndex = enIndex;
        }
    }
    if (typeIndex < 0 || keyIndex < 0 || enIndex < 0 || langIndex < 0) {
        DebugLogger::LogError("语言配置有误");
        return;
    }
    LanguageState& s = State();
    int number = 0;
    // The header line runs through this loop as well; its type field reads "type" and not
    // "string", so it stores nothing.
    for (const std::string_view raw : lines) {
        if (raw.empty()) {
            continue;
        }
        // Counts non-empty lines from 1, header included, so after a blank line the logged number
        // is lower than the line number in the file.
        ++number;
        std::string line(raw);
        // Must come before the split: the fields are views into `line`, and changing it afterwards
        // would invalidate them.
        ReplaceAll(line, "[br]", "\n");
        std::string_view inner;
        std::vector<std::string_view> fields;
        if (Inner(line, inner)) {
            fields = SplitAt(inner, kFieldSeparator);
        }
        // A line too short for Inner has no fields and fails here too, since three different
        // columns were found by now. An equal count also keeps the column indices below in range.
        if (fields.size() != columns) {
            DebugLogger::LogError("多语言错误 行:" + std::to_string(number));
            return;
        }
        if (fields[static_cast<size_t>(typeIndex)] != "string") {
            continue;
        }
        const std::string_view key = fields[static_cast<size_t>(keyIndex)];
        std::string text(fields[static_cast<size_t>(langIndex)]);
        ReplaceAll(text, "\\\"", "\"");
        // An empty device text is not stored, which lets get fall back to the English one for a
        // key that has no earlier text.
        if (!text.empty()) {
            s.langDict.set(key, text);
        }
        s.englishDict.set(key, fields[static_cast<size_t>(enIndex)]);
    }
}

std::string Language::get(std::string_view key, const Data* values, std::string_view /*bundle*/) {
    const LanguageState& s = State();
    const std::string lower = Lower(key);
    const Data* found = s.langDict.getItem(lower);
    if (!found) {
        found = s.englishDict.getItem(lower);
    }
    if (!found) {
        return std::string();
    }
    std::string text = found->getString();
    std::vector<std::string> keys;
    if (!values || !values->getKeys(keys)) {
        return text;
    }
    return MainExtensionMethods::Replace(text, values);
}

std::string Language::getBuildings(std::string_view key, const Data* values) { return get(key, values, "buildings"); }
std::string Language::getGame(std::string_view key, const Data* values) { return get(key, values, "game"); }
std::string Language::getManual(std::string_view key, const Data* values) { return get(key, values, "manual"); }
std::string Language::getMessages(std::string_view key, const Data* values) { return get(key, values, "messages"); }
std::string Language::getMine(std::string_view key, const Data* values) { return get(key, values, "mine"); }
std::string Language::getNotice(std::string_view key, const Data* values) { return get(key, values, "notice"); }
std::string Language::getNpc(std::string_view key, const Data* values) { return get(key, values, "npc"); }
std::string Language::getRanks(std::string_view key, const Data* values) { return get(key, values, "ranks"); }
std::string Language::getStore(std::string_view key, const Data* values) { return get(key, values, "store"); }
std::string Language::getTips(std::string_view key, const Data* /*values*/) { return get(key, nullptr, "tips"); }
std::string Language::getTutorials(std::string_view key, const Data* values) { return get(key, values, "tutorials"); }
std::string Language::getUnits(std::string_view key, const Data* values) { return get(key, values, "units"); }
std::string Language::getWmbasesinfo(std::string_view key, const Data* values) {
    return get(key, values, "wmbasesinfo");
}

std::string Language::getRandomTip() {
    const int32_t r = eng::RandomSource::Current().Range(0, 500);
    // The remainder gives keys "0" to "46"; a draw of 499 gives "29". As 500 is 10 * 47 + 30, keys
    // 0 to 29 come up slightly more often than the rest.
    return getTips(std::to_string(r % 47));
}

std::string Language::getResourceName(int32_t type) {
    switch (type) {
        case 1:
            return get("metal_label", nullptr, "game");
        case 2:
            return get("oil_label", nullptr, "game");
        case 3:
            return get("credits_label", nullptr, "game");
        case 4:
            return get("time_label", nullptr, "game");
        default:
            return std::string();
    }
}

Data& Language::m_langDict() { return State().langDict; }

Data& Language::m_englishDict() { return State().englishDict; }

}  // namespace wendle
