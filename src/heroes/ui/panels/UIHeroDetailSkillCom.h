// The skill panel of the hero details: icon, name, level, description, skill experience and the upgrade button.
#pragma once

#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

class HeroData;
class UIHeroBagItemData;
struct JCSkillData;

/// Registered as "UIHeroDetailSkillCom". Interactive only when shown with a roster entry.
class UIHeroDetailSkillCom : public eng::Component {
public:
    static constexpr const char* kSkillUp = "UIHeroSkillUp";  ///< the skill-upgrade dialog

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgSkillIcon;
    eng::Ref<eng::Text> _txtSkillName;
    eng::Ref<eng::Text> _txtSkillLevel;
    eng::Ref<eng::Text> _txtSkillDesc;
    eng::Ref<eng::Text> _txtSkillExp;
    eng::Ref<eng::Image> _sliderExp;  ///< its horizontal scale is the fill
    eng::Ref<eng::Button> _btnSkillUp;

    /// Registers the layout type (once).
    static void RegisterClass();

    /// Keeps the roster entry, then shows its hero.
    void Show(const std::shared_ptr<UIHeroBagItemData>& openParam);
    /// Shows a hero; the kept roster entry stays as it was.
    void Show(const std::shared_ptr<HeroData>& hero);
    /// Opens the skill upgrade unless the skill is at its maximum.
    void OnClickUp();

    [[nodiscard]] const std::shared_ptr<UIHeroBagItemData>& OpenParam() const { return _openParam; }

protected:
    void Awake() override;

private:
    std::shared_ptr<UIHeroBagItemData> _openParam;
    std::shared_ptr<HeroData> _heroData;
    const JCSkillData* _skillData = nullptr;
};

}  // namespace wendle
