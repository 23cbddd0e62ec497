// Fuzz target: a legacy text table into the two dictionaries. Whatever the text, every stored
// text has its line breaks put in, and a lower-case key finds its text in the device language
// or, lacking one, in English.
#include <cstdint>
#include <string>
#include <vector>

#include "config/legacy/Language.h"
#include "engine/core/GlobalState.h"
#include "support/FuzzSupport.h"

using namespace wendle;

namespace {

bool IsLower(const std::string& key) {
    for (char c : key) {
        if (c >= 'A' && c <= 'Z') {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    eng::ResetGlobalState();  // each input starts from empty dictionaries
    Language::ReadLanguageText(fuzz::AsText(data, size));
    const Data& lang = Language::m_langDict();
    const Data& english = Language::m_englishDict();
    fuzz::Check(lang.getType() == DATA_TYPE::Type_Dictionary && english.getType() == DATA_TYPE::Type_Dictionary,
                "both dictionaries stay dictionaries");
    std::vector<std::string> keys;
    if (lang.getKeys(keys)) {
        for (const std::string& key : keys) {
            const std::string text = lang.getString(key);
            fuzz::Check(!text.empty(), "an empty language text is never stored");
            fuzz::Check(text.find("[br]") == std::string::npos, "line breaks are put in");
            if (IsLower(key)) {
                fuzz::Check(Language::get(key) == text, "a key finds its language text");
            }
        }
    }
    if (english.getKeys(keys)) {
        for (const std::string& key : keys) {
            const std::string text = english.getString(key);
            fuzz::Check(text.find("[br]") == std::string::npos, "line breaks are put in");
            if (IsLower(key) && !lang.hasProperty(key)) {
                fuzz::Check(Language::get(key) == text, "a key without a language text finds its English");
            }
        }
    }
    return 0;
}
