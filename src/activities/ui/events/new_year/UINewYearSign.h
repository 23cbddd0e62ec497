// The new-year sign-in calendar: seven days a page, today's sign and the re-sign of missed days.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

struct JCNormalLoginData;
template <class Owner>
struct BoundWidget;

/// Opened by the new-year jump; closing hides it and keeps it for the next opening, which sets it up again. It
/// only reads `ActivitySignMgr` (the rows of its group and the variable "sign_20040") and redraws on the variable's
/// pushes and at local midnight.
class UINewYearSign : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/NewYear/UINewYearSign";  ///< layout
    static constexpr int32_t kCells = 7;  ///< the day cells the layout holds in its sign layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    /// Subscribes, picks the page of the current week and redraws; starts the midnight check.
    void OnUIEnable() override;
    /// Ends the subscriptions and the timer.
    void OnUIDisable() override;

    /// Takes the rows and the starting page; false (the dialog closed) without rows.
    bool InitConfig();
    /// Shows the page's rows on the cells and the paging buttons that lead somewhere.
    void UpdateUI();
    void OnClickLeft();
    void OnClickRight();
    void OnClickClose() { Close(); }
    /// Redraws when the local day of the month changed since the last showing or tick.
    void OnTimer();

    [[nodiscard]] int32_t Page() const { return _page; }
    /// The calendar's rows of this showing, by day.
    [[nodiscard]] const std::vector<const JCNormalLoginData*>& Rows() const { return _loginConfig; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UINewYearSign>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    /// Whole pages of the calendar (rows / 7); a shorter tail is never shown.
    [[nodiscard]] int32_t Pages() const;

    std::vector<const JCNormalLoginData*> _loginConfig;  ///< `_loginConfig`
    int32_t _page = 0;                                   ///< `_page`
    int32_t _maxNumber = kCells;                         ///< `_maxNumber`, days per page
    int32_t _lastDay = 0;                                ///< `_lastDay`, the day of month last shown

    eng::Ref<eng::SceneObject> goSignLayout_;  ///< the day cells' parent
    eng::Ref<eng::SceneObject> btnLeft_;       ///< the previous page
    eng::Ref<eng::SceneObject> btnRight_;      ///< the next page
};

}  // namespace wendle
