// One selectable skill of exclusive equipment: icon, name with level, description; greyed while not selected.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

class GrayGraphics;
class TalentData;

/// Registered as "UIHeroEquipSpecialSkillItem"; its references are set in the layout ("btnSelect" may be absent).
class UIHeroEquipSpecialSkillItem final : public eng::Component {
public:
    using Callback = std::function<void(int32_t)>;

    /// Registers the layout type (once).
    static void RegisterClass();

    /// Shows `data` (nothing drawn for null) with its next-level description when `bAdd`; greyed unless `bSel`.
    /// A click then reports `idx` to `callback`.
    void SetShowData(const std::shared_ptr<TalentData>& data, bool bSel, Callback callback, int32_t idx, bool bAdd);
    void OnClick();

    eng::Ref<eng::Image> imgIcon;
    eng::Ref<eng::Text> txtName;
    eng::Ref<eng::Text> txtDes;
    eng::Ref<eng::Button> btnSelect;
    eng::Ref<GrayGraphics> gray;

protected:
    void Awake() override;

private:
    int32_t _idx = 0;
    Callback _callback;
};

}  // namespace wendle
