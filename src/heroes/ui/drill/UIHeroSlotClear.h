// The training slot's cooldown clearing: the fixed item price, its check, the request, and the tip on success.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

struct JCItemData;

/// Opened by its class name ("UIHeroSlotClear") for the slot `HeroMgr::ClickingSlot` names; it closes itself (kept
/// cached) when no price is configured.
class UIHeroSlotClear final : public CGameUI {
public:
    static constexpr const char* kResKey = "Hero/UIHeroSlotClear";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
    /// The widgets both slot dialogs have and what they bind, each named once: the price's count (`_txtCount`) and
    /// picture (`_imgCost`), the two close buttons and the confirmation (`OnClickConfirm`).
    template <class Dialog>
    [[nodiscard]] static std::vector<BoundWidget<Dialog>> SlotBindings() {
        return {
            Bind::Text("txtCount", &Dialog::_txtCount),
            Bind::Image("imgCost", &Dialog::_imgCost),
            Bind::OnClick("btnClose", &Dialog::Close),
            Bind::OnClick("btnCancel", &Dialog::Close),
            Bind::OnClick("btnConfirm", &Dialog::OnClickConfirm),
        };
    }
    /// Shows the first item of a price: its number as a plain decimal and its picture.
    static void ShowPrice(eng::Text* count, eng::Image* picture, const JCItemData& item);

    void InitConfig() {}
    void InitUI();
    void OnClickConfirm();
    void OnClearTrainCdSuccess();

    // ---- bound widgets ----
    eng::Ref<eng::Text> _txtCount;
    eng::Ref<eng::Image> _imgCost;

private:
    /// The clearing's widgets and what it binds to them.
    static const BindTable<UIHeroSlotClear>& Bindings();
};

}  // namespace wendle
