// One skill of a hero card with its trigger count; its button opens the skill's description. The class keeps the
// design's spelling (sic).
#pragma once

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "worldmap/reports/SlgBattleSections.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

struct JCSlgSkillData;

/// One skill of a hero card with its trigger count; its button opens the skill's description. The class keeps
/// the design's spelling (sic).
class UISLGBattleLogKillHeroSKillItem : public eng::Component {
public:
    static constexpr const char* kSkillRoot = "Assets/ArtResources/Textures/Atlas/Skill/";

    void Show(const ReportHeroTriggerData& data);
    /// The skill's name and description at the cell; nothing for a skill without configuration.
    void OnClickSkill();

    [[nodiscard]] const JCSlgSkillData* Skill() const { return _jcSlgSkill; }

    eng::Ref<eng::Image> _imgSkill;
    eng::Ref<eng::Text> _txtTriggerNum;

protected:
    void Awake() override;

private:
    const JCSlgSkillData* _jcSlgSkill = nullptr;  ///< the shown skill's row, or null
};

}  // namespace wendle
