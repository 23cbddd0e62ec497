// The pay event dialog: the purchase tasks of the pay event selected last, with the server date or the top-up
// numbers, closing itself at the event's end.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/common/widgets/ServerListBound.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UIPayEventItem;
struct JCActivityData;
template <class Owner>
struct BoundWidget;

/// Opened by type by the activity test panel; it shows the type in the pay-event manager's `PayType`.
class UIPayEventDialog final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Activity/UIPayEventDialog";
    static constexpr int32_t kRechargeType = 10009;  ///< the type that shows the top-up numbers

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    /// Follows the task updates, builds, and restarts the timer.
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Builds the rows and texts again; hides the dialog without the event's config.
    void InitUI();
    void OnClickClose() { CloseAbsolute(); }
    void OnClickReturn() { Back(); }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    [[nodiscard]] const std::vector<eng::Ref<UIPayEventItem>>& ItemList() const { return _itemList; }

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIPayEventDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnTimer();
    void ClearRows();

    std::vector<eng::Ref<UIPayEventItem>> _itemList;
    ServerListBound tiers_{"UIPayEventDialog", "tiers", ServerListBound::kScrolledRows};  ///< the rows made
    UIPayEventItem* _payEventItem = nullptr;                                              ///< row template, hidden
    eng::SceneObject* _goContent = nullptr;
    eng::Text* _txtSeverTime = nullptr;  ///< (sic)
    eng::Text* _txtTitle = nullptr;
    eng::Text* _txtTotalNumber = nullptr;
    eng::Text* _txtTodayNumber = nullptr;
    eng::SceneObject* _goRecharge = nullptr;
    std::shared_ptr<JCActivityData> _config;

protected:
    void Awake() override;
};

}  // namespace wendle
