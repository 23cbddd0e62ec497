// The VIP daily resources dialog: the day's amounts of the VIP level, and the draw of the stored amounts into the
// base with two sliders held at the free storage room.
#pragma once

#include "base/dialogs/vip/VipDailyScreen.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

extern template class VipDailyScreen<CGameUI>;

/// Receives the VIP level's daily amounts once per server day and draws the chosen share of the VIP store; a slider
/// never chooses more than the base can hold, and cuts its share of the stock toward zero. Its title, close and
/// return buttons are its own.
class UIVIPDailyDialog final : public VipDailyScreen<CGameUI> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Vip/UIVIPDailyDialog";  ///< layout

    UIVIPDailyDialog();

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    /// Binds the widgets and follows the sliders, then shows the title.
    void Awake() override;

private:
    static const BindTable<UIVIPDailyDialog>& Bindings();
    /// The title's text, shown.
    void ShowTitle();

    eng::Ref<eng::Text> txtTitle_;
};

}  // namespace wendle
