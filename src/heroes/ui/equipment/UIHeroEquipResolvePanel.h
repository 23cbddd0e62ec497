// The forge dialog's dismantle tab: every free piece of normal equipment by part tab in rows of four, marks by hand
// or up to a chosen quality, the merged return of the marked pieces, and the dismantle with its questions.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "events/CEventOwner.h"
#include "ui/framework/BoundComponent.h"

namespace eng {
class Dropdown;
class RectTransform;
class SceneObject;
class Text;
struct WidgetRow;
}  // namespace eng

namespace wendle {

class HeroEquipResolveData;
class ResItem;
class ScrollViewEx;
class TabButtonGroup;
class UIHeroEquipResolveItem;
class UILink;

/// Registered as "UIHeroEquipResolvePanel"; it binds its widgets from its own table through the `UILink` on its
/// object when it wakes or when the forge dialog calls `InitBase`, whichever comes first.
class UIHeroEquipResolvePanel final : public BoundComponent<UIHeroEquipResolvePanel>, public CEventOwner {
public:
    static constexpr int32_t _layCount = 4;         ///< cells per list row
    static constexpr int32_t kAskAboveQuality = 2;  ///< pieces above it are dismantled only after a question

    /// Registers the layout type and its cell (once).
    static void RegisterClass();
    /// The widget rows of a panel at `path` (with its binder).
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);
    /// The stored select-all quality: "{player id}_resolve_quality".
    [[nodiscard]] static std::string PrefsKey();

    /// Binds the widgets now (the forge dialog calls it on creation).
    void InitBase() { BindOnce(); }
    /// Each showing of the tab: the quality option, the list, the first tab.
    void Show();
    void InitDropDownInfo();
    void InitAllEquipData();
    void ShowPanel();
    void RefreshList(bool isScroll);
    void UpdateList(int32_t index, eng::RectTransform* row);
    void ShowResolvePreview();
    void SetAllBtnState();
    void OnTabClick(int32_t index);
    void OnDropDownChange(int32_t value);
    void OnClickEquip(int32_t index);
    void OnClickSelectAll();
    void OnClickResolve();

    [[nodiscard]] const std::vector<std::shared_ptr<HeroEquipResolveData>>& Shown() const { return _showEquipData; }
    [[nodiscard]] const std::vector<JCItemData>& Preview() const { return _preview; }
    [[nodiscard]] const std::vector<eng::Ref<UILink>>& PreviewRows() const { return _previewListItem; }
    [[nodiscard]] int32_t ResolveQuality() const { return _resolveQuality; }
    [[nodiscard]] bool IsAll() const { return _isAll; }
    /// The cells made for a row object (empty for one not seen).
    [[nodiscard]] std::vector<UIHeroEquipResolveItem*> CellsOf(const eng::RectTransform* row) const;

    eng::Ref<UILink> _uiLink;
    eng::Ref<eng::Text> _txtAllBtn;
    eng::Ref<eng::Text> _txtBagSize;
    eng::Ref<eng::SceneObject> _resolveRewardTemp;
    eng::Ref<eng::SceneObject> _resolveRewardContent;
    eng::Ref<TabButtonGroup> _tabEquipPartGroup;
    eng::Ref<eng::SceneObject> _txtNullTip;
    eng::Ref<eng::SceneObject> _equipTemp;
    eng::Ref<ScrollViewEx> _scrollView;
    eng::Ref<eng::Dropdown> _dropdown;
    eng::Ref<ResItem> _goResolveItem;

protected:
    void OnBound() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend BoundComponent<UIHeroEquipResolvePanel>;
    /// The panel's widgets and what it binds to them.
    static const BindTable<UIHeroEquipResolvePanel>& Bindings();
    /// The same rows at `path` of a host's table.
    static BindTable<UIHeroEquipResolvePanel> Table(const std::string& path);

    [[nodiscard]] eng::RectTransform* GetItemTemp();
    void RecycleItem(eng::RectTransform* row);
    /// Unmarks every shown entry, then marks the eligible ones unless all were marked.
    void MarkAll(bool mark);

    std::vector<std::string> _optionDatas;
    int32_t _resolveQuality = 0;
    std::vector<std::shared_ptr<HeroEquipResolveData>> _allEquipData;
    std::vector<std::shared_ptr<HeroEquipResolveData>> _showEquipData;
    std::vector<std::shared_ptr<HeroEquipResolveData>> _equipDataPool;
    std::map<const eng::RectTransform*, std::vector<eng::Ref<UIHeroEquipResolveItem>>> _listItem;
    std::vector<eng::Ref<eng::RectTransform>> _listPool;
    std::vector<JCItemData> _preview;
    std::vector<eng::Ref<UILink>> _previewListItem;
    bool _isAll = false;
    int32_t _rowsMade = 0;
};

}  // namespace wendle
