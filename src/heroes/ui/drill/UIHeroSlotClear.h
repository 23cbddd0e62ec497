// The training slot's cooldown clearing: the fixed item price, its check, the request, and the tip on success.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/SceneObject.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Image;
class Text;
struct WidgetRow;
}  // namespace eng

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
    /// The widget rows both slot dialogs have: the price's count and picture and the three buttons.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets();
    /// Binds what both slot dialogs have: the price's count and picture, the two close buttons and the confirmation.
    template <class Dialog>
    static void BindWidgets(Dialog& dialog) {
        auto* link = dialog.GameObject().template GetComponent<UILink>();
        if (!link) {
            return;
        }
        dialog._txtCount = link->template Get<eng::Text>("txtCount");
        dialog._imgCost = link->template Get<eng::Image>("imgCost");
        for (const char* close : {"btnClose", "btnCancel"}) {
            link->AddClickEvent(close, [&dialog] { dialog.Close(); });
        }
        link->AddClickEvent("btnConfirm", [&dialog] { dialog.OnClickConfirm(); });
    }
    /// Shows the first item of a price: its number as a plain decimal and its picture.
    static void ShowPrice(eng::Text* count, eng::Image* picture, const JCItemData& item);

    void InitConfig() {}
    void InitUI();
    void OnClickConfirm();
    void OnClearTrainCdSuccess();

    eng::Ref<eng::Text> _txtCount;
    eng::Ref<eng::Image> _imgCost;

protected:
    void Awake() override;
};

}  // namespace wendle
