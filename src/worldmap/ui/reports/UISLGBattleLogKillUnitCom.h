// The participant part of the kill statistics: a row per participant of each side, in the record's order.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/ServerListBound.h"

namespace eng {
class RectTransform;
class SceneObject;
}  // namespace eng

namespace wendle {

class UILink;
class UISLGBattleLogKillUnitItem;
struct ReportUnitKillData;

/// Both sides' participant rows, copied from one shared template; every fold rebuilds its side and the dialog.
class UISLGBattleLogKillUnitCom : public eng::Component {
public:
    using Rows = std::vector<std::shared_ptr<ReportUnitKillData>>;
    using Pool = std::vector<eng::Ref<UISLGBattleLogKillUnitItem>>;

    /// Binds its widgets through its own widget list.
    void InitBase();
    void Show(const Rows& selfData, const Rows& targetData);
    /// One side's rows: a row per entry of `showData` that `bound` lets the report show.
    void InitPlayer(Pool& listItem, const Rows& showData, eng::RectTransform* goContent, ServerListBound& bound);
    /// Rebuilds `goContent` at once, then the dialog.
    static void RebuildLayout(eng::RectTransform* goContent);

    [[nodiscard]] const Pool& SelfRows() const { return _selfListItem; }
    [[nodiscard]] const Pool& TargetRows() const { return _targetListItem; }

private:
    eng::Ref<UILink> _uiLink;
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
