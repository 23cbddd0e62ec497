// One world-map skill icon of a march hero slot: the icon, a lock mark while the hero's stars do not reach it, and a
// tip with its name and description on a tap.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
}  // namespace eng

namespace wendle {

class HeroSkillSlgData;
class UIHeroBagItemData;

/// The cell keeps only the texts of its tip; the widget references come from the layout.
class UISlgSkillItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Image> _imgSkill;   ///< the icon; a tap shows the tip
    eng::Ref<eng::Image> _imgUnlock;  ///< the lock mark

    /// Shows `skillSlgData` of the hero `bagData`; the lock mark only with a hero whose stars do not reach the skill.
    void SetData(const std::shared_ptr<UIHeroBagItemData>& bagData,
                 const std::shared_ptr<HeroSkillSlgData>& skillSlgData);
    /// The tap of the icon: the shared item tip at the icon, the name over the description.
    void OnSkillClick();

    [[nodiscard]] const std::string& SkillName() const { return _skillName; }
    [[nodiscard]] const std::string& SkillDesc() const { return _skillDesc; }

protected:
    void Awake() override;

private:
    std::string _skillName;  ///< `_skillName`: the tip's first line
    std::string _skillDesc;  ///< `_skillDesc`: the tip's second line
};

}  // namespace wendle
