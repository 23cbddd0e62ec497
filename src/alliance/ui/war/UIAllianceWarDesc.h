// The alliance war's description: a rules page and a reward page listing every fighter-count tier's rewards.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "alliance/ui/war/WarDescData.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class RectTransform;
class SceneObject;
}  // namespace eng

namespace wendle {

class ScrollViewEx;
class TabButtonGroup;
template <class Owner>
struct BoundWidget;

/// Opened by name without context. The reward entries are built once per dialog object; the list recycles their
/// rows through one pool per entry type.
class UIAllianceWarDesc : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/AllianceWar/UIAllianceWarDesc";  ///< layout
    using WarDescData = wendle::WarDescData;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void OnTabClick(int32_t index);

    [[nodiscard]] const std::vector<WarDescData>& ListData() const { return _listData; }
    [[nodiscard]] int32_t CurShowIndex() const { return _curShowIndex; }
    [[nodiscard]] ScrollViewEx* RewardList() const { return _goReward; }

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIAllianceWarDesc>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnClickClose();
    void BuildListData();
    void UpdateList(int32_t index, eng::RectTransform* row);
    [[nodiscard]] eng::RectTransform* TemplateOf(int32_t index) const;
    [[nodiscard]] eng::RectTransform* GetItemTemp(int32_t index);
    void RecycleItem(int32_t index, eng::RectTransform* row);
    [[nodiscard]] int32_t TypeOf(int32_t index) const;

    TabButtonGroup* _goTapGroup = nullptr;            ///< 0 rules, 1 rewards (sic)
    eng::SceneObject* _goDesc = nullptr;              ///< the rules page
    ScrollViewEx* _goReward = nullptr;                ///< the reward list
    eng::Ref<eng::RectTransform> _rectTitleA;         ///< a tier title's template
    eng::Ref<eng::RectTransform> _rectTitleB;         ///< a header's template
    eng::Ref<eng::RectTransform> _rectRewardPreview;  ///< a reward line's template
    eng::Ref<eng::RectTransform> _txtDesc;            ///< the rules text
    int32_t _curShowIndex = 0;
    std::vector<WarDescData> _listData;
    std::map<int32_t, std::vector<eng::Ref<eng::RectTransform>>> _listPool;  ///< spare rows by entry type
};

}  // namespace wendle
