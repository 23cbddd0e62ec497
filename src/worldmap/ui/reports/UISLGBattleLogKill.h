// The kill statistics pop-up of a battle report: both sides' heroes with their skill triggers and every
// participant's troops, kills and losses.
#pragma once

#include <memory>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/SingleInstanceUI.h"
#include "ui/framework/WidgetBinding.h"

namespace eng {
class RectTransform;
}  // namespace eng

namespace wendle {

class SlgReportKillData;
class UILink;
class UISLGBattleLogKillHeroCom;
class UISLGBattleLogKillUnitCom;

/// Opened with a `UIContex` whose `customContex` is the report's `SlgReportKillData` (a shared pointer); without
/// one it shows its frame with both parts hidden. Every opening starts folded. Closing destroys it.
class UISLGBattleLogKill : public SingleInstanceUI<UISLGBattleLogKill> {
public:
    static constexpr const char* kResKey =
        "Assets/ArtResources/Prefabs/UI/SLGBattleLog/UISLGBattleLogKill";  ///< layout

    UISLGBattleLogKill();
    ~UISLGBattleLogKill() override;
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;
    void OnUIDisable() override;
    using CGameUI::Dispose;
    /// Closes and destroys the dialog; a fold after it reaches nothing.
    void Dispose() override;

    void ShowInfo();
    /// Rebuilds the open dialog's scrolling content at once; nothing once the dialog is gone.
    static void RebuildLayout();
    /// The open dialog's scrolling content (`_goContent`, a static handle in the design), or null.
    [[nodiscard]] static eng::RectTransform* Content();

    [[nodiscard]] UISLGBattleLogKillHeroCom* HeroCom() const { return _heroCom.get(); }
    [[nodiscard]] UISLGBattleLogKillUnitCom* UnitCom() const { return _unitCom.get(); }
    [[nodiscard]] const std::shared_ptr<SlgReportKillData>& ShowData() const { return _showData; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ClearContent();

    /// The widgets and what the dialog binds to them.
    static const BindTable<UISLGBattleLogKill>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    eng::Ref<eng::SceneObject> _goLogContent;      ///< the scrolling content
    eng::Ref<UISLGBattleLogKillHeroCom> _heroCom;  ///< "goHeroKill"
    eng::Ref<UISLGBattleLogKillUnitCom> _unitCom;  ///< "goUnitKill"
    std::shared_ptr<SlgReportKillData> _showData;
};

}  // namespace wendle
