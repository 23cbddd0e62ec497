// The list of every running trigger gift, one card each, the soonest-ending first.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/common/widgets/ServerListBound.h"
#include "ui/framework/SingleInstanceUI.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class UILink;
class UITriggerGiftCom;

/// Opened by class name from the feature configuration; closing disposes it.
class UITriggerGift final : public SingleInstanceUI<UITriggerGift> {
public:
    static constexpr const char* kResKey = "UI/TriggerGift/UITriggerGift";
    static constexpr size_t kCentredBelow = 4;  ///< fewer cards than this are centred

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// The active offers, soonest-ending first; without any the dialog disposes itself.
    void ShowContent();
    /// Shows a card per offer, reusing the cards made so far by position.
    void InitRewardView();

    [[nodiscard]] const std::vector<int32_t>& Shown() const { return _triggerGifts; }
    [[nodiscard]] const std::vector<eng::Ref<UITriggerGiftCom>>& Cards() const { return _listItem; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    eng::Ref<eng::SceneObject> _content;
    eng::Ref<UITriggerGiftCom> _temp;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UITriggerGift>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnClickClose() { Dispose(); }
    std::vector<int32_t> _triggerGifts;                 ///< shop ids shown
    std::vector<int32_t> _listData;                     ///< shop ids of the last fill, in card order
    std::vector<eng::Ref<UITriggerGiftCom>> _listItem;  ///< cards made so far
    ServerListBound gifts_{"UITriggerGift", "gifts", ServerListBound::kScrolledRows};
};

}  // namespace wendle
