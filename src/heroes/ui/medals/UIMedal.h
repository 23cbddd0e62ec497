// The medal screen: the medals of the chosen tab grouped by quality under title rows, six to a row, filtered by a
// drop-down, with the stock of the two medal items and the ways to the summary, the draw and the shop.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stack>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Dropdown;
class RectTransform;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class MedalMgr;
class ResItem;
class ScrollViewEx;
class TabButtonGroup;
class UILink;
class UIMedalCom;
class UIMedalComData;
template <class Owner>
struct BoundWidget;

/// Opened by its class name ("UIMedal") with no context. The drop-down, tabs and first list are built on the first
/// showing of the dialog object; a later showing only subscribes again and keeps the list.
class UIMedal final : public CGameUI {
public:
    static constexpr const char* kResKey = "Medal/UIMedal";  ///< layout
    static constexpr int32_t kMedalFuncId = 10046;           ///< the medal function, owner of the red dots
    static constexpr int32_t kDrawFuncId = 10047;
    static constexpr int32_t kShopFuncId = 10022;

    UIMedal();
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void OnTabTypeClick(int32_t idx);
    void OnDropDownChange(int32_t value);
    void OnClickValue();
    void OnClickDraw();
    void OnClickShop();
    void OnMedalActive(int32_t id);
    void OnMedalChange(int32_t id);

    [[nodiscard]] const std::vector<std::shared_ptr<UIMedalComData>>& ListData() const { return _listData; }
    [[nodiscard]] const std::vector<int32_t>& ShowMedalID() const { return _showMedalID; }
    /// The row components made so far, in the order they were made.
    [[nodiscard]] std::vector<UIMedalCom*> Rows() const;
    /// True when the next list build scrolls to the first row with a red dot: `_isScorll` (sic).
    [[nodiscard]] bool PendingRedDotScroll() const { return _isScorll; }

    eng::Ref<eng::Dropdown> _dropdown;
    eng::Ref<eng::Text> _txtNullTip;
    eng::Ref<ResItem> _honorItem;
    eng::Ref<ResItem> _fightItem;
    eng::Ref<ScrollViewEx> _scrollView;
    eng::Ref<eng::RectTransform> _heroMedalComTemplateA;
    eng::Ref<eng::RectTransform> _heroMedalComTemplateB;
    eng::Ref<eng::SceneObject> _goTypeTemp;
    eng::Ref<TabButtonGroup> _goTypeContent;
    eng::Ref<eng::SceneObject> _effectLight;
    std::vector<eng::Ref<UILink>> _listTabItem;

protected:
    void Awake() override;

private:
    /// The medal list's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIMedal>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    void InitDropDownInfo();
    /// Builds the tab buttons (sic).
    void IntTypeTab();
    void ShowContent();
    void InitResInfo();
    void RunFilter(int32_t index, const std::function<bool(int32_t)>& pass, const char* hintKey);
    void ShowMedal();
    void ShowPropAnim(int32_t id);
    void UpdateList(int32_t index, eng::RectTransform* row);
    [[nodiscard]] eng::RectTransform* GetItemTemp(int32_t index);
    void RecycleItem(int32_t index, eng::RectTransform* row);
    [[nodiscard]] int32_t RowType(int32_t index) const;

    MedalMgr* _medalMgr = nullptr;
    std::vector<std::string> _optionDatas;
    std::vector<std::function<void()>> _optionSortFunc;
    std::vector<int32_t> _allMedalID;
    std::vector<int32_t> _showMedalID;
    std::vector<std::shared_ptr<UIMedalComData>> _listData;
    std::vector<eng::Ref<UIMedalCom>> _listItem;
    std::map<int32_t, std::stack<eng::Ref<eng::RectTransform>>> _listPool;
    bool _isScorll = false;  ///< (sic)
};

}  // namespace wendle
