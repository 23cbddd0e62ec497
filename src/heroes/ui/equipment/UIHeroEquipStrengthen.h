// Strengthening one hero's equipment in three modes: changing the piece of a part (candidates of the part, worn
// first), raising a worn piece's level, raising its star; the part slots with their info lines and the modes'
// badges.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "heroes/ui/equipment/EHeroEquipStrengthenType.h"
#include "ui/common/widgets/ServerListBound.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class RectTransform;
class SceneObject;
}  // namespace eng

namespace wendle {

class HeroData;
class HeroEquipData;
class RedDotCom;
class TabButtonGroup;
class UIHeroEquipStrengthenInfo;
class UIHeroEquipStrengthenItem;
class UIHeroEquipStrengthenPart;
template <class Owner>
struct BoundWidget;

/// Opened by its class name ("UIHeroEquipStrengthen") with the hero's `HeroData` as the payload and the part
/// number (1 to 4) as the tab; an optional first argument (a 32-bit integer) is the mode to open in.
class UIHeroEquipStrengthen final : public CGameUI {
public:
    static constexpr const char* kResKey = "HeroEquip/UIHeroEquipStrengthen";  ///< layout
    static constexpr int32_t kParts = 4;

    using CGameUI::Dispose;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class and its panel and rows with the dialog registry (once).
    static void RegisterClass();

    void ShowContent();
    void InitHeroEquip();
    void OnTabTypeClick(int32_t index);
    void OnTabPartClick(int32_t index);
    void ChangeStrengthenType();
    void ShowEquipInfo();
    void InitAllEquipList();
    void InitEquipList();
    /// (sic) The line under each part slot and its red dot, by mode.
    void RefeshPartInfo();
    void UpdateRedDot();
    void UpdateChangeRedDot();
    void OnClickEquip(int64_t equipID);
    void ChangeWear(const std::shared_ptr<HeroEquipData>& piece);
    void OnEquipChange(bool unload);
    void OnEquipStrengthenChange(bool star, const std::shared_ptr<std::vector<int64_t>>& result);
    void OnPropChange();

    [[nodiscard]] EHeroEquipStrengthenType Mode() const { return static_cast<EHeroEquipStrengthenType>(_curTypeIndex); }
    [[nodiscard]] int32_t PartIndex() const { return _curPartIndex; }
    [[nodiscard]] UIHeroEquipStrengthenPart* Part(int32_t part) const;
    [[nodiscard]] const std::vector<std::shared_ptr<HeroEquipData>>& Candidates() const { return _allEquipData; }
    [[nodiscard]] const std::vector<eng::Ref<UIHeroEquipStrengthenItem>>& Rows() const { return _listItem; }

    eng::Ref<TabButtonGroup> _tabTypeGroup;
    eng::Ref<TabButtonGroup> _tabEquipPartGroup;
    eng::Ref<eng::SceneObject> _equipTemp;
    eng::Ref<eng::SceneObject> _equipContent;
    eng::Ref<eng::RectTransform> _tabTypeGroupRect;
    eng::Ref<UIHeroEquipStrengthenInfo> _equipInfoCom;
    eng::Ref<eng::SceneObject> _equipEmptyInfo;
    eng::Ref<RedDotCom> _redChangeDotCom;
    eng::Ref<RedDotCom> _redLevelDotCom;
    eng::Ref<RedDotCom> _redStarDotCom;

protected:
    void Awake() override;

private:
    /// The strengthening's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroEquipStrengthen>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    /// The rules.
    void OnClickDesc();
    /// The four refreshes after an answer: slots, panel, part lines, badges.
    void RefreshAll();

    std::shared_ptr<HeroData> _heroData;
    int32_t _openTypeIndex = 0;
    int32_t _curTypeIndex = 0;
    int32_t _curPartIndex = 0;
    std::map<int32_t, eng::Ref<UIHeroEquipStrengthenPart>> _equipPart;
    std::vector<std::shared_ptr<HeroEquipData>> _wearEquipData;
    std::vector<std::shared_ptr<HeroEquipData>> _allEquipData;
    std::vector<eng::Ref<UIHeroEquipStrengthenItem>> _listItem;
    ServerListBound pieces_{"UIHeroEquipStrengthen", "equipment pieces",
                            ServerListBound::kScrolledRows};  ///< the piece rows made
};

}  // namespace wendle
