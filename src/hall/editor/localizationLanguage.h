// A small label component of the level editor's panels: shows the localized text of its key.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace wendle {

/// Sits beside a text on its own object; when enabled with a key, the text shows that key's localized text.
class localizationLanguage : public eng::Component {
public:
    // ---- layout fields ----
    std::string LanguageText;  ///< the text key; empty: the text is left alone

protected:
    void OnEnable() override;
};

}  // namespace wendle
