// One cell of the weapon center's catalogue: a weapon that exists, with its description.
#pragma once

#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

class WeaponData;

class UIWeaponOutputItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Image> imgIcon;  ///< the weapon icon
    eng::Ref<eng::Text> txtName;   ///< the name
    eng::Ref<eng::Text> txtDes;    ///< the label "wc_descriptin4" and the description

    /// Shows one catalogue entry (nothing for none).
    void SetShowData(const std::shared_ptr<WeaponData>& data);
};

}  // namespace wendle
