// The chained gift packs dialog: the chain of packs in one of two list styles, and the time left.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "foundation/design/AnyRef.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class ScrollViewFiller;
struct JCActivityData;
struct JCShopData;
template <class Owner>
struct BoundWidget;

/// Opened by name from its function row; the chain, its bought state and the red dot belong to the chained-gift
/// manager, which the dialog asks to reload each time it is shown.
class UIActLinkGift final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/ActLinkGift/UIActLinkGift";
    static constexpr float kTimeStep = 0.5f;  ///< seconds between two redraws of the time left

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    [[nodiscard]] const std::shared_ptr<JCActivityData>& ActData() const { return _actData; }
    [[nodiscard]] ScrollViewFiller* List1() const { return list1_.get(); }
    [[nodiscard]] ScrollViewFiller* List2() const { return list2_.get(); }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them, from which a layout is made when no package holds one.
    static const std::vector<BoundWidget<UIActLinkGift>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnClickClose();
    void RefreshContent();  ///< `_RefreshContent`
    void StartTime();
    void RefreshRT();  ///< `_RefreshRT`
    void OnShopPurchaseSuccess();

    std::shared_ptr<JCActivityData> _actData;
    std::shared_ptr<std::vector<std::shared_ptr<JCShopData>>> _shopDatas;
    std::vector<AnyRef> cells_;  ///< the two-pack list's parameters: its cell indices

    eng::Ref<eng::Text> txtTitle_;
    eng::Ref<eng::Text> txtOther_;
    eng::Ref<eng::Text> txtTime_;
    eng::Ref<eng::SceneObject> scrollView1_;
    eng::Ref<eng::SceneObject> scrollView2_;
    eng::Ref<ScrollViewFiller> list1_;
    eng::Ref<ScrollViewFiller> list2_;
    eng::Ref<eng::SceneObject> rowItem1_;
    eng::Ref<eng::SceneObject> rowItem2_;
};

}  // namespace wendle
