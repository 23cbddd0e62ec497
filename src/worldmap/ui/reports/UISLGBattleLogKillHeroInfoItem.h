// One hero of one side; its widgets are set in the row's layout. Without a hero it hides its name, level, stars,
// portrait and skill caption.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/ServerListBound.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/reports/UISLGBattleLogKillHeroSKillItem.h"  // the design's spelling (sic)

namespace eng {
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UICommonBreakLv;

/// One hero of one side; its widgets are set in the row's layout. Without a hero it hides its name, level, stars,
/// portrait and skill caption.
class UISLGBattleLogKillHeroInfoItem : public eng::Component {
public:
    static constexpr const char* kTypeRoot = "Assets/ArtResources/Textures/Atlas/SlgMain/";
    static constexpr int32_t kMaxStars = 10;

    void Show(std::shared_ptr<ReportHeroKillData> heroKillData);
    void SetHeroIcon();
    void SetHeroStar();
    void InitSkillList();

    [[nodiscard]] const std::vector<eng::Ref<eng::SceneObject>>& HeroStars() const { return _heroStars; }
    /// The skill cells made so far (the design's spelling (sic)).
    [[nodiscard]] const std::vector<eng::Ref<UISLGBattleLogKillHeroSKillItem>>& Skills() const { return _listItem; }

    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Image> _imgHeroIcon;
    eng::Ref<eng::Image> _imgHeroType;
    eng::Ref<eng::SceneObject> _goHeroStar;  ///< the first star; more are copies beside it
    eng::Ref<eng::Text> _txtLevel;
    eng::Ref<UICommonBreakLv> _comBreakStar;
    eng::Ref<eng::SceneObject> _goTxtTrigger;  ///< caption of the skill list
    eng::Ref<eng::SceneObject> _goTemp;        ///< skill cell template
    eng::Ref<eng::RectTransform> _goContent;   ///< skill cells' parent

private:
    std::vector<eng::Ref<eng::SceneObject>> _heroStars;
    std::vector<eng::Ref<UISLGBattleLogKillHeroSKillItem>> _listItem;  ///< skill cell pool (sic)
    ServerListBound skills_{"UISLGBattleLogKillHeroInfoItem", "skill triggers", ServerListBound::kScrolledRows};
    std::shared_ptr<ReportHeroKillData> _heroInfo;
};

}  // namespace wendle
