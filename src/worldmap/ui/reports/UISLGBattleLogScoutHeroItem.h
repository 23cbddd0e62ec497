// The report hero card: portrait, type, level, stars, skills, special equipment and the four equipment slots.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "heroes/ui/equipment/UIHeroEquipPartData.h"

namespace eng {
struct UiField;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class GrayGraphics;
class HeroEquipData;
class HeroSpecialEquipData;
class RedDotCom;
class UICommonBreakLv;
struct CJsonSlgReportBattleTeamHero;
struct JCSlgSkillData;

/// Shows a hero of a report (the enemy heroes of a scout report; the battle's heroes through its subclass). A card
/// is reused for other heroes: every showing starts from the shown hero alone.
class UISLGBattleLogScoutHeroItem : public eng::Component {
public:
    static constexpr const char* kTypeRoot = "Assets/ArtResources/Textures/Atlas/SlgMain/";
    static constexpr const char* kSkillRoot = "Assets/ArtResources/Textures/Atlas/Skill/";
    static constexpr const char* kStarRoot = "Assets/ArtResources/Textures/Atlas/Common/";
    static constexpr int32_t kMaxStars = 10;

    /// The layout fields of the card (its subclasses' too).
    [[nodiscard]] static std::vector<eng::UiField> LayoutFields();

    /// `SetBaseData`, `SetHeroIcon` (with `SetHeroStar`), `SetHeroSkill`, `SetHeroSpecialEquip`, `SetHeroEquip`.
    void Show(std::shared_ptr<CJsonSlgReportBattleTeamHero> hero);
    void SetBaseData();
    void SetHeroIcon();
    void SetHeroStar();
    virtual void SetHeroSkill();
    void SetHeroSpecialEquip();
    void SetHeroEquip();
    /// The slot's piece's description, when the slot holds one.
    void OnClickRoot(int32_t part);
    /// The skill's name and description at the card; nothing without a row.
    void OnClickSkill(const JCSlgSkillData* cfg);

    [[nodiscard]] const std::vector<eng::Ref<eng::SceneObject>>& HeroStars() const { return _heroStars; }
    [[nodiscard]] const std::vector<eng::Ref<eng::Image>>& SpStars() const { return _spStars; }
    [[nodiscard]] const std::map<int32_t, UIHeroEquipPartData>& EquipParts() const { return _equipPart; }
    [[nodiscard]] const std::shared_ptr<HeroSpecialEquipData>& SpecialEquipData() const { return _specialEquipData; }

    // ---- layout fields ----
    eng::Ref<eng::SceneObject> _goBaseEquip;   ///< holder of "goEquip1".."goEquip4"
    eng::Ref<eng::SceneObject> _specialEquip;  ///< the special equipment widget's object ("HeroSpecialEquipItem")
    eng::Ref<UICommonBreakLv> _comBreakStar;
    eng::Ref<eng::SceneObject> _goSpEquip;
    eng::Ref<eng::SceneObject> _goSpStars;
    eng::Ref<eng::Image> _imgSpStar;  ///< the first special equipment star slot
    eng::Ref<eng::Image> _imgHeroIcon;
    eng::Ref<eng::Image> _imgHeroType;
    std::vector<eng::Ref<eng::Image>> _imgSkills;  ///< skill icon slots, each with a button
    eng::Ref<eng::SceneObject> _goHeroStar;        ///< the first hero star
    eng::Ref<eng::Text> _txtLevel;

protected:
    void Awake() override;

    std::shared_ptr<CJsonSlgReportBattleTeamHero> _heroInfo;

private:
    eng::Ref<GrayGraphics> _spEquipGray;
    std::vector<eng::Ref<eng::Image>> _spStars;
    std::vector<eng::Ref<eng::SceneObject>> _heroStars;
    std::map<int32_t, UIHeroEquipPartData> _equipPart;
    std::map<int32_t, std::vector<eng::Ref<eng::SceneObject>>> _equipPartLockInfo;  ///< "goWear", "goLock"
    std::vector<std::shared_ptr<HeroEquipData>> _equipData;
    std::shared_ptr<HeroSpecialEquipData> _specialEquipData;
};

}  // namespace wendle
