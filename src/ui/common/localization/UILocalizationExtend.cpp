// Attaching and retargeting the localized text component on text widgets from code.
#include "ui/common/localization/UILocalizationExtend.h"

#include "engine/ui/Text.h"

namespace wendle {

void UILocalizationExtend::SetLocalizationText(eng::Text* text, std::string key, UILocalization::Params pms) {
    if (!text || !text->IsAlive()) {
        return;
    }
    auto* loc = text->GetComponent<UILocalization>();
    if (!loc) {
        loc = text->GameObject().AddComponent<UILocalization>();
    }
    loc->_key = std::move(key);
    loc->_params = std::move(pms);
    loc->Refresh();
}

}  // namespace wendle
