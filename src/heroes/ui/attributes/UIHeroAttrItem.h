// One hero attribute row: its title, its value and a row of rating stars cloned from a template star.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "heroes/ui/attributes/EHeroAttrType.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

/// Registered as "UIHeroAttrItem". Its references are set in the layout.
class UIHeroAttrItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> txtTitle;       ///< the title
    eng::Ref<eng::Text> txtAttrValue;   ///< the value
    eng::Ref<eng::SceneObject> goStar;  ///< the template star; the first star in use

    /// Registers the layout type (once).
    static void RegisterClass();

    /// The localized title of `type`; empty for a value outside the kinds.
    [[nodiscard]] static std::string GetTitle(EHeroAttrType type);

    void SetTitle(const std::string& title);
    /// The title, the value and the first `stars` stars shown (none for a negative count); stars past it hidden.
    void SetShowContent(const std::string& title, const std::string& value, int32_t stars);
    void SetShowContent(EHeroAttrType type, const std::string& value, int32_t stars);
    /// `stars` as a decimal integer; empty or unparsable text counts as 0.
    void SetShowContent(EHeroAttrType type, const std::string& value, const std::string& stars);

    /// The star objects in use, the template first.
    [[nodiscard]] const std::vector<eng::Ref<eng::SceneObject>>& Stars() const { return _stars; }

private:
    std::vector<eng::Ref<eng::SceneObject>> _stars;
};

}  // namespace wendle
