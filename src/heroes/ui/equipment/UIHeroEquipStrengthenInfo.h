// The strengthening dialog's panel of the selected part's piece: name, level, suit, star and score lines, the main
// and secondary attributes, the suit skill and progress, and per mode the take-off button or the next level or star
// with its cost.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "heroes/ui/equipment/EHeroEquipStrengthenType.h"
#include "ui/framework/BoundComponent.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class HeroEquipData;
class HeroEquipItem;
class ResItem;
class UILink;

/// Registered as "UIHeroEquipStrengthenInfo"; it binds its widgets from its own table through the `UILink` on its own
/// object when it wakes or when the dialog calls `InitBase`, whichever comes first.
class UIHeroEquipStrengthenInfo final : public BoundComponent<UIHeroEquipStrengthenInfo> {
public:
    static constexpr const char* kLevelPreviewOpen = "<color=#4ef321>>";
    static constexpr const char* kLevelPreviewClose = "</color>";

    /// Registers the layout type (once).
    static void RegisterClass();
    /// The widget rows of a panel at `path` (with its binder).
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);

    /// Binds the widgets and the three buttons now (the dialog calls it once, on creation).
    void InitBase() { BindOnce(); }
    void ShowEquipInfo(const std::shared_ptr<HeroEquipData>& equipData);
    /// Shows the controls of mode `type` and draws the piece's lines for it again.
    void ChangeStrengthenType(EHeroEquipStrengthenType type);
    void OnClickTakeOff();
    void OnClickLevel();
    void OnClickStar();

    [[nodiscard]] const std::shared_ptr<HeroEquipData>& EquipData() const { return _equipData; }
    [[nodiscard]] const std::vector<eng::Ref<UILink>>& AttrRows() const { return _listItem; }

    eng::Ref<HeroEquipItem> _equipItem;
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtLevel;
    eng::Ref<eng::Text> _txtType;
    eng::Ref<eng::Text> _txtStar;
    eng::Ref<eng::Text> _txtScore;
    eng::Ref<eng::Text> _txtBaseAttrName;
    eng::Ref<eng::Text> _txtBaseAttrValue;
    eng::Ref<eng::Text> _txtSuitInfo;
    eng::Ref<eng::Text> _txtSuitProcess;
    eng::Ref<eng::SceneObject> _attrTemp;
    eng::Ref<eng::SceneObject> _attrContent;
    eng::Ref<eng::SceneObject> _goChangeRoot;
    eng::Ref<eng::SceneObject> _goLevelRoot;
    eng::Ref<eng::Text> _txtUpLevel;
    eng::Ref<ResItem> _levelCost;
    eng::Ref<eng::SceneObject> _goStarRoot;
    eng::Ref<eng::Text> _txtUpStar;
    eng::Ref<ResItem> _starCost;

private:
    friend BoundComponent<UIHeroEquipStrengthenInfo>;
    /// The panel's widgets and what it binds to them.
    static const BindTable<UIHeroEquipStrengthenInfo>& Bindings();
    /// The same rows at `path` of a host's table.
    static BindTable<UIHeroEquipStrengthenInfo> Table(const std::string& path);

    void InitBaseInfo();
    void InitUpInfo();
    void InitSkillInfo();
    void SetBaseAttr();
    void SetExAttr();
    void SetLevelUp();
    void SetStarUp();

    EHeroEquipStrengthenType _strengthenType = EHeroEquipStrengthenType::Change;
    std::shared_ptr<HeroEquipData> _equipData;
    std::vector<eng::Ref<UILink>> _listItem;
};

}  // namespace wendle
