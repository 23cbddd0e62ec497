// The star-up result: the piece and the one secondary attribute that grew, before and after.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class HeroEquipData;
class UIPropItem;
struct CJsonHeroEquipAttr;
struct JCEffectData;
template <class Owner>
struct BoundWidget;

/// Opened by its class name ("UIHeroStrengthenView") with the star-up reply's four values (a
/// `std::vector<int64_t>`: piece id, attribute key, effect id, amount added) as the payload; it disposes itself
/// when the piece or the attribute is not held.
class UIHeroStrengthenView final : public CGameUI {
public:
    static constexpr const char* kResKey = "HeroEquip/UIHeroStrengthenView";  ///< layout

    using CGameUI::Dispose;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    eng::Ref<UIPropItem> _equipItem;
    eng::Ref<eng::SceneObject> _effectLight;
    eng::Ref<eng::Text> _attrName;
    eng::Ref<eng::Text> _attrValue;
    eng::Ref<eng::Text> _attrNewValue;

private:
    /// The star-up result's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroStrengthenView>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    std::shared_ptr<HeroEquipData> _heroEquip;
    std::shared_ptr<CJsonHeroEquipAttr> _attr;
    std::shared_ptr<const JCEffectData> _attrEffect;
    int64_t _changeValue = 0;
};

}  // namespace wendle
