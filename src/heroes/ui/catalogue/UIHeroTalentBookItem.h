// A talent cell of the talent book: icon, name with level, description and the recommended mark.
#pragma once

#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class TalentData;

/// Registered as "UIHeroTalentBookItem".
class UIHeroTalentBookItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Image> imgIcon;      ///< the talent's icon
    eng::Ref<eng::Text> txtNameLv;     ///< "{name} Lv.{level}"
    eng::Ref<eng::Text> txtDes;        ///< the description
    eng::Ref<eng::SceneObject> goRec;  ///< the recommended mark

    /// Registers the layout type (once).
    static void RegisterClass();
    /// Shows `talent`, also when it is the talent shown already (its level or mark may have changed); nothing for
    /// none.
    void SetShowData(const std::shared_ptr<TalentData>& talent);
};

}  // namespace wendle
