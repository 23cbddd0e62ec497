// One world-map skill block of a hero's world-map page: icon, name, description or unlock hint, level, experience
// bar, and the upgrade or unlock button.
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

class HeroSkillSlgData;
class UIHeroBagItemData;

/// Registered as "UIHeroDetailSkillSlgCom"; its widget references are set in the layout.
class UIHeroDetailSkillSlgCom : public eng::Component {
public:
    static constexpr const char* kUpgradeDialog = "UIHeroSkillSlgUp";  ///< opened by name by the upgrade button

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgSkillIcon;
    eng::Ref<eng::Text> _txtSkillName;
    eng::Ref<eng::Text> _txtSkillLevel;
    eng::Ref<eng::Text> _txtSkillDesc;
    eng::Ref<eng::Text> _txtSkillExp;
    eng::Ref<eng::Image> _sliderExp;  ///< the fill: its horizontal scale is the ratio; its parent is the whole bar
    eng::Ref<eng::Button> _btnSkillUp;
    eng::Ref<eng::Button> _btnUnlock;

    [[nodiscard]] const eng::Text* TxtSkillName() const { return _txtSkillName.get(); }
    [[nodiscard]] const eng::Text* TxtSkillLevel() const { return _txtSkillLevel.get(); }
    [[nodiscard]] const eng::Text* TxtSkillDesc() const { return _txtSkillDesc.get(); }
    [[nodiscard]] const eng::Text* TxtSkillExp() const { return _txtSkillExp.get(); }
    [[nodiscard]] const eng::Image* SliderExp() const { return _sliderExp.get(); }
    [[nodiscard]] const eng::Button* BtnSkillUp() const { return _btnSkillUp.get(); }
    [[nodiscard]] const eng::Button* BtnUnlock() const { return _btnUnlock.get(); }

    /// Registers the layout type (once).
    static void RegisterClass();

    /// Fills the block with `skillSlgData`; `openParam` is the own hero's record (null for none).
    void Show(const std::shared_ptr<UIHeroBagItemData>& openParam,
              const std::shared_ptr<HeroSkillSlgData>& skillSlgData, bool isOther);
    void OnClickUp();
    void OnClickUnlock();

    [[nodiscard]] const std::shared_ptr<HeroSkillSlgData>& Skill() const { return _skillData; }

protected:
    void Awake() override;

private:
    std::shared_ptr<UIHeroBagItemData> _openParam;
    std::shared_ptr<HeroSkillSlgData> _skillData;
};

}  // namespace wendle
