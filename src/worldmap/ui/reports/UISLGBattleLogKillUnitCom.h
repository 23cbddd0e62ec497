// The participant part of the kill statistics: a row per participant of each side, in the record's order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/common/widgets/ServerListBound.h"
#include "ui/framework/BoundComponent.h"

namespace eng {
class RectTransform;
class SceneObject;
}  // namespace eng

namespace wendle {

class UISLGBattleLogKillUnitItem;
struct ReportUnitKillData;

/// Both sides' participant rows, copied from one shared template; every fold rebuilds its side and the dialog.
class UISLGBattleLogKillUnitCom : public BoundComponent<UISLGBattleLogKillUnitCom> {
public:
    using Rows = std::vector<std::shared_ptr<ReportUnitKillData>>;
    using Pool = std::vector<eng::Ref<UISLGBattleLogKillUnitItem>>;

    /// The part's rows at `path` of its host's table: the part with its binder, then its row template with its own
    /// rows and both sides' parents.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);
    /// Binds its widgets now when it has not woken yet (its dialog fills it first).
    void InitBase() { BindOnce(); }
    void Show(const Rows& selfData, const Rows& targetData);
    /// One side's rows: a row per entry of `showData` that `bound` lets the report show.
    void InitPlayer(Pool& listItem, const Rows& showData, eng::RectTransform* goContent, ServerListBound& bound);
    /// Rebuilds `goContent` at once, then the dialog.
    static void RebuildLayout(eng::RectTransform* goContent);

    [[nodiscard]] const Pool& SelfRows() const { return _selfListItem; }
    [[nodiscard]] const Pool& TargetRows() const { return _targetListItem; }

protected:
    void OnBound() override;

private:
    friend BoundComponent<UISLGBattleLogKillUnitCom>;
    /// The part's widgets and what it binds to them.
    static const BindTable<UISLGBattleLogKillUnitCom>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    eng::Ref<eng::SceneObject> _goTemp;             ///< "goUnitTemp"
    eng::Ref<eng::RectTransform> _goSelfContent;    ///< "goSelfContent"
    eng::Ref<eng::RectTransform> _goTargetContent;  ///< "goTargetContent"
    Pool _selfListItem;
    Pool _targetListItem;
    Rows _selfUnitKillData;
    Rows _targetUnitKillData;
    ServerListBound selfRows_{"UISLGBattleLogKillUnitCom", "own participants", ServerListBound::kScrolledRows};
    ServerListBound targetRows_{"UISLGBattleLogKillUnitCom", "opposing participants", ServerListBound::kScrolledRows};
};

}  // namespace wendle
