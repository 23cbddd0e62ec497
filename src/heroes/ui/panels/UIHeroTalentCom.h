// One talent slot: icon, name, level, the in-use marks and an optional description; a click reports its set.
#pragma once

#include <cstdint>
#include <functional>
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

/// Registered as "UIHeroTalentCom". The click target is a button on `_imgTalent`.
class UIHeroTalentCom : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Image> _imgTalent;
    eng::Ref<eng::SceneObject> _goTalentSelect;  ///< the in-use frame (optional)
    eng::Ref<eng::Text> _txtTalentName;
    eng::Ref<eng::Text> _txtTalentLevel;
    eng::Ref<eng::Text> _txtTalentUse;  ///< the in-use label (optional)
    eng::Ref<eng::Text> _txtTalentDes;  ///< (optional)

    int32_t talentIndex = 0;                   ///< set by the host: 1 or 2
    std::function<void(int32_t)> clickAction;  ///< set by the host

    /// Registers the layout type (once).
    static void RegisterClass();

    /// Shows one talent; nothing changes for no talent.
    void Show(const std::shared_ptr<TalentData>& talent, bool isUsing);
    void OnClickTalent();

    [[nodiscard]] const std::shared_ptr<TalentData>& Talent() const { return _talentData; }

protected:
    void Awake() override;

private:
    std::shared_ptr<TalentData> _talentData;
};

}  // namespace wendle
