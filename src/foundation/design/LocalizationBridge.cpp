// The localisation look-ups installed by the localisation layer.
#include "foundation/design/LocalizationBridge.h"

#include <utility>

namespace wendle {
namespace {
LocalizationBridge::GetTextFn g_getText;
LocalizationBridge::LanguageFn g_language;
}  // namespace

void LocalizationBridge::Install(GetTextFn getText, LanguageFn currentLanguage) {
    g_getText = std::move(getText);
    g_language = std::move(currentLanguage);
}

std::string LocalizationBridge::GetText(std::string_view key) {
    return g_getText ? g_getText(key) : std::string();
}

std::string LocalizationBridge::CurrentLanguage() {
    return g_language ? g_language() : std::string();
}

}  // namespace wendle
