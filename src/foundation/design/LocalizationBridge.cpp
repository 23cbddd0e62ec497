// The localisation look-ups installed by the localisation layer.
#include "foundation/design/LocalizationBridge.h"

#include <utility>

#include "engine/core/GlobalState.h"

namespace wendle {
namespace {

// Holds the installed look-ups in one global object and forwards each query to its function. A
// query made before installation, or after removal, gets an empty string or false.
struct BridgeState {
    LocalizationBridge::GetTextFn getText;     // empty until installed
    LocalizationBridge::LanguageFn language;   // empty until installed
    LocalizationBridge::LanguageFn simple;     // empty until installed
    LocalizationBridge::FlagFn deviceChinese;  // empty until installed
};

BridgeState& State() { return eng::Global<BridgeState>(); }

}  // namespace

// Replaces all three look-ups at once, so a call with two arguments also removes an earlier
// short-code function. The device-language look-up stays as it was.
void LocalizationBridge::Install(GetTextFn getText, LanguageFn currentLanguage, LanguageFn languageSimple) {
    BridgeState& s = State();
    s.getText = std::move(getText);
    s.language = std::move(currentLanguage);
    s.simple = std::move(languageSimple);
}

void LocalizationBridge::InstallDeviceLanguage(FlagFn deviceIsChinese) {
    State().deviceChinese = std::move(deviceIsChinese);
}

bool LocalizationBridge::IsDeviceLanguageChinese() {
    const BridgeState& s = State();
    // The emptiness test comes first because calling an empty std::function throws
    // std::bad_function_call; the text and language queries guard their calls likewise.
    return s.deviceChinese && s.deviceChinese();
}

std::string LocalizationBridge::GetText(std::string_view key, bool showKey) {
    const BridgeState& s = State();
    return s.getText ? s.getText(key, showKey) : std::string();
}

std::string LocalizationBridge::CurLanguageSimple() {
    const BridgeState& s = State();
    return s.simple ? s.simple() : std::string();
}

std::string LocalizationBridge::CurrentLanguage() {
    const BridgeState& s = State();
    return s.language ? s.language() : std::string();
}

}  // namespace wendle
