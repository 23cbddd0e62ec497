// The medal attribute summary: one tab per attribute group, each listing the summed world-map buffs and the summed
// abilities per hero target of the group's active medals.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/json/OrderedMap.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "heroes/SlgBuffData.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class TabButtonGroup;
class UILink;
template <class Owner>
struct BoundWidget;

/// Opened by its class name ("UIMedalAttr") with no context. It reads the medals each time it is shown and sends
/// nothing; the tab shown survives a hide and re-show.
class UIMedalAttr final : public CGameUI {
public:
    static constexpr const char* kResKey = "Medal/UIMedalAttr";  ///< layout
    /// The target of a group's world-map buffs.
    static constexpr int32_t kSlgTarget = -1;
    /// A target that is listed nowhere.
    static constexpr int32_t kHiddenTarget = 19999;

    /// One hero target of one group: its summed abilities and world-map buffs.
    class AttrData {
    public:
        explicit AttrData(int32_t target) : target(target) {}
        /// Adds `value` to the ability's sum.
        void UpdateValue(int32_t ability, float value);
        /// Merges a buff map: a new buff id stores a copy, a known one adds the value to its copy.
        void UpdateValue(const eng::OrderedMap<int32_t, SlgBuffData>& slgBuff);
        /// The lines of this target: abilities by id, then the world-map buffs by their order.
        [[nodiscard]] std::vector<std::string> BuffDes() const;

        int32_t target = 0;
        std::map<int32_t, float> _abilityValue;
        std::map<int32_t, SlgBuffData> _slgBuff;
    };

    UIMedalAttr();
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void ShowContent();
    void OnTabClick(int32_t index);

    [[nodiscard]] int32_t CurShowIndex() const { return _curShowIndex; }
    [[nodiscard]] const std::vector<int32_t>& TabKeys() const { return _tabKeys; }
    [[nodiscard]] const std::map<int32_t, std::vector<std::string>>& AllTabAttrs() const { return _allTabAttrs; }

    eng::Ref<TabButtonGroup> _goTapGroup;  ///< the tab bar (sic)
    eng::Ref<eng::SceneObject> _tabBtnItem;
    eng::Ref<eng::SceneObject> _goAttrContent;
    eng::Ref<eng::SceneObject> _attrItem;
    eng::Ref<eng::SceneObject> _goTip;
    std::vector<eng::Ref<UILink>> _listTabItem;
    std::vector<eng::Ref<eng::Text>> _listAttrItem;

protected:
    void Awake() override;

private:
    /// The medal attributes' widgets and what it binds to them.
    static const std::vector<BoundWidget<UIMedalAttr>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    void InitAllAttrInfo();
    void InitTab();
    void InitAttrList();

    std::vector<std::string> _tabLangKey;
    std::map<int32_t, std::vector<std::string>> _allTabAttrs;
    std::vector<int32_t> _tabKeys;
    int32_t _curShowIndex = 0;
    eng::Ref<eng::SceneObject> btnReturn_;  ///< the return button, hidden: the close and the mask leave
};

}  // namespace wendle
