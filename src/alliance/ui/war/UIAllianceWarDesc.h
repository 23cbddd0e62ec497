// The alliance war's description: a rules page and a reward page listing every fighter-count tier's rewards.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "alliance/ui/war/WarDescData.h"
#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class RectTransform;
class SceneObject;
}  // namespace eng

namespace wendle {

class ScrollViewEx;
class TabButtonGroup;
class UILink;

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
    void BuildListData();
    void UpdateList(int32_t index, eng::RectTransform* row);
    [[nodiscard]] eng::RectTransform* TemplateOf(int32_t index) const;
    [[nodiscard]] eng::RectTransform* GetItemTemp(int32_t index);
    void RecycleItem(int32_t index, eng::RectTransform* row);
    [[nodiscard]] int32_t TypeOf(int32_t index) const;

    UILink* _uiLink = nullptr;
    TabButtonGroup* _goTapGroup = nullptr;            ///< "goTabContent": 0 rules, 1 rewards (sic)
    eng::SceneObject* _goDesc = nullptr;              ///< "goDesc"
    ScrollViewEx* _goReward = nullptr;                ///< "goReward"
    eng::Ref<eng::RectTransform> _rectTitleA;         ///< "txtTitleA": a tier title's template
    eng::Ref<eng::RectTransform> _rectTitleB;         ///< "txtTitleB": a header's template
    eng::Ref<eng::RectTransform> _rectRewardPreview;  ///< "goRewardTemp": a reward line's template
    eng::Ref<eng::RectTransform> _txtDesc;            ///< "txtDesc"
    int32_t _curShowIndex = 0;
    std::vector<WarDescData> _listData;
    std::map<int32_t, std::vector<eng::Ref<eng::RectTransform>>> _listPool;  ///< spare rows by entry type
};

}  // namespace wendle
