// The hospital dialog: a frame around the title, the list of wounded kinds and the function panel, which share one
// selection model.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"
#include "worldmap/ui/defense/UISlgInjuredList.h"
#include "worldmap/ui/defense/UISlgInjuredTitle.h"

namespace wendle {

template <class Owner>
struct BoundWidget;

class BuildingData;
class UICureCancelTip;
class UISlgInjuredDismiss;
class UISlgInjuredFunc;
struct SlgInjuredData;
class UISlgInjuredModel;

/// Opened by the hospital's building function with that building's `BuildingData` (a shared pointer) as payload;
/// without one it stays empty and only closes. It never switches state by itself: it re-reads everything when
/// this hospital's building data or any soldier kind changes.
class UISlgInjured : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/SlgInjured/UISlgInjured";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// The rows, then the title, the list and the panel.
    void Initialize();
    /// The rows again, then the count, the list and the panel.
    void Refresh();
    void OnBuildingChange(const std::shared_ptr<BuildingData>& building);
    /// Shows the dismiss panel on `data`'s kind.
    void OnPreDismiss(const std::shared_ptr<SlgInjuredData>& data);
    /// Dismisses `number` wounded of kind `type` from this hospital, then hides the dismiss panel.
    void OnReqDismiss(int32_t type, int32_t number);
    void OnOpenCureCancelTip();

    [[nodiscard]] UISlgInjuredDismiss* Dismiss() const { return _dismiss.get(); }
    [[nodiscard]] UICureCancelTip* CancelTip() const { return _cancelTip.get(); }

    [[nodiscard]] UISlgInjuredModel* Model() const { return _model.get(); }
    [[nodiscard]] UISlgInjuredTitle& Title() { return _title; }
    [[nodiscard]] UISlgInjuredList& SoldierList() { return _soldierList; }
    [[nodiscard]] UISlgInjuredFunc* Function() const { return _function.get(); }

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UISlgInjured>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    void onClickClose_();  ///< `_OnClickClose`: closes and destroys

    UISlgInjuredTitle _title;
    UISlgInjuredList _soldierList;
    eng::Ref<UISlgInjuredFunc> _function;
    eng::Ref<UISlgInjuredDismiss> _dismiss;  ///< the dismiss panel
    eng::Ref<UICureCancelTip> _cancelTip;    ///< the cure-cancel tip
    eng::Ref<UISlgInjuredModel> _model;
    bool registered_ = false;
};

}  // namespace wendle
