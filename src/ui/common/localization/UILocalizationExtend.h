// Attaching and retargeting the localized text component on text widgets from code.
#pragma once

#include <string>

#include "ui/common/localization/UILocalization.h"

namespace eng {
class Text;
}

namespace wendle {

/// Attaching and retargeting `UILocalization` on text widgets from code.
class UILocalizationExtend {
public:
    UILocalizationExtend() = delete;
    /// Takes (or adds) the widget's `UILocalization`, stores `key` and `pms` and refreshes it.
    /// One just added shows its text when it starts. Nothing for a null widget.
    static void SetLocalizationText(eng::Text* text, std::string key, UILocalization::Params pms = std::nullopt);
};

}  // namespace wendle
