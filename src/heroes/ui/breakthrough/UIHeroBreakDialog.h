// The level break-through dialog: the current and next break level, the attributes before and after, the item and
// fragment costs against what the player holds, and the break request; at a break star's last level it leads to
// the rank-up break instead.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class HeroData;
class UIHeroBagItemData;
class UIHeroUpAttrItem;
class UIPropItem;
template <class Owner>
struct BoundWidget;

/// Opened by its class name ("UIHeroBreakDialog") with the hero's roster entry as the context's payload. The close
/// buttons destroy it.
class UIHeroBreakDialog final : public CGameUI {
public:
    static constexpr const char* kResKey = "Hero/UIHeroBreakDialog";  ///< layout
    static constexpr const char* kRankUpBreak = "UIHeroRankUpBreak";  ///< the break-star rank-up

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void ShowContent();
    void OnClickBreak();
    void OnHeroBreakSuccess();

    [[nodiscard]] const std::shared_ptr<HeroData>& CurHero() const { return curHeroData; }

    // ---- bound widgets ----
    eng::Ref<eng::Image> imgIcon;
    eng::Ref<eng::Text> txtLevelCur;
    eng::Ref<eng::Text> txtLevelNext;
    eng::Ref<eng::SceneObject> imgArrow;
    std::array<eng::Ref<UIHeroUpAttrItem>, 6> attrItems;  ///< "UIHeroUpAttrItem", "UIHeroUpAttrItem1" ... "5"
    eng::Ref<eng::SceneObject> goRes1;
    eng::Ref<eng::Image> imgRes1;
    eng::Ref<eng::Text> txtRes1;
    eng::Ref<eng::Text> txtHasRes1;
    eng::Ref<eng::SceneObject> goRes2;
    eng::Ref<UIPropItem> imgRes2;
    eng::Ref<eng::Text> txtRes2;
    eng::Ref<eng::Text> txtHasRes2;
    eng::Ref<eng::Text> txtCostTip;
    eng::Ref<eng::Text> txtBreak;
    eng::Ref<eng::SceneObject> effectLight;

protected:
    void Awake() override;

private:
    /// The break-through's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroBreakDialog>>& Bindings();

    void ShowAttributes(bool withNext);

    std::shared_ptr<UIHeroBagItemData> openParam;
    std::shared_ptr<HeroData> curHeroData;
    std::shared_ptr<HeroData> nextHeroData;
};

}  // namespace wendle
