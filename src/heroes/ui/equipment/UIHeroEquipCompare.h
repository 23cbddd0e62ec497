// The equipment comparison: the worn piece and the candidate side by side, main and secondary attributes and suit
// skills; confirming closes it and then answers the opener.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "heroes/equipment/HeroEquipAttrData.h"
#include "heroes/ui/equipment/HeroEquipCompareData.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Text;
class Transform;
}  // namespace eng

namespace wendle {

class HeroEquipItem;
class UILink;
template <class Owner>
struct BoundWidget;

/// Opened by its class name ("UIHeroEquipCompare") with a `HeroEquipCompareData` as the payload; without one it
/// disposes itself.
class UIHeroEquipCompare final : public CGameUI {
public:
    static constexpr const char* kResKey = "HeroEquip/UIHeroEquipCompare";  ///< layout

    using CGameUI::Dispose;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void ShowContent();
    /// The first main attribute of `data` into the line `link`'s name and value; nothing when it has none.
    static void SetBaseAttr(const std::shared_ptr<HeroEquipData>& data, UILink* link);
    /// The secondary attributes: the worn side from pool row 0, the candidate's after the worn side's last.
    void InitAttr();
    /// Fills `info` into pool rows from `startIndex` on, each moved under `content`.
    void InitAttrList(const std::vector<HeroEquipAttrData>& info, eng::Transform* content, size_t startIndex);
    void OnClickConfirm();

    /// The pooled secondary rows (both sides share them).
    [[nodiscard]] const std::vector<eng::Ref<UILink>>& Rows() const { return _listDescItem; }

    eng::Ref<HeroEquipItem> _targetEquip;
    eng::Ref<HeroEquipItem> _curEquip;
    eng::Ref<UILink> _linkTargetAttr;
    eng::Ref<UILink> _linkCurAttr;
    eng::Ref<eng::SceneObject> _attrTemp;
    eng::Ref<eng::SceneObject> _targetAttrContent;
    eng::Ref<eng::SceneObject> _curAttrContent;
    eng::Ref<eng::Text> _txtTargetSkill;
    eng::Ref<eng::Text> _txtCurSkill;
    eng::Ref<eng::Text> _txtTargetName;
    eng::Ref<eng::Text> _txtCurName;

private:
    /// The comparison's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroEquipCompare>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    std::shared_ptr<HeroEquipCompareData> _compareData;
    std::vector<eng::Ref<UILink>> _listDescItem;
};

}  // namespace wendle
