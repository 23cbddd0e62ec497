// A small label component of the level editor's panels.
#include "hall/editor/localizationLanguage.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"

namespace wendle {
namespace {

// Replaces the text of the Text component on the same object with the localized text of a key set
// in the layout. The lookup runs again each time the component is enabled, so a key changed in the
// meantime shows at the next enable.
void RegisterFields(eng::UiTypeTable& table) {
    using T = localizationLanguage;
    table.Register<T>("localizationLanguage", {eng::fields::String<T>(
                                                  "LanguageText", [](const T& t) { return t.LanguageText; },
                                                  [](T& t, const std::string& v) { t.LanguageText = v; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void localizationLanguage::OnEnable() {
    if (LanguageText.empty()) {
        return;
    }
    // An object without a Text component is left as it is.
    if (auto* text = GameObject().GetComponent<eng::Text>()) {
        text->SetText(Localization::GetText(LanguageText));
    }
}

}  // namespace wendle
