// The kill statistics' participant part.
#include "worldmap/ui/reports/UISLGBattleLogKillUnitCom.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/widgets/UILink.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/reports/UISLGBattleLogKill.h"
#include "worldmap/ui/reports/UISLGBattleLogKillUnitItem.h"

namespace wendle {
namespace {

void RegisterTypes(eng::UiTypeTable& table) {
    table.Register<UISLGBattleLogKillUnitCom>("UISLGBattleLogKillUnitCom", {});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

eng::RectTransform* RectOf(eng::SceneObject* o) {
    return o ? dynamic_cast<eng::RectTransform*>(&o->transform()) : nullptr;
}

}  // namespace

void UISLGBattleLogKillUnitCom::InitBase() {
    UILink* link = GetComponent<UILink>();
    _uiLink = link;
    if (!link) {
        return;
    }
    _goTemp = link->Get("goUnitTemp");
    _goSelfContent = RectOf(link->Get("goSelfContent"));
    _goTargetContent = RectOf(link->Get("goTargetContent"));
    widget_show::SetShown(_goTemp.get(), false);
}

void UISLGBattleLogKillUnitCom::Show(const Rows& selfData, const Rows& targetData) {
    _selfUnitKillData = selfData;
    _targetUnitKillData = targetData;
    InitPlayer(_selfListItem, _selfUnitKillData, _goSelfContent.get(), selfRows_);
    InitPlayer(_targetListItem, _targetUnitKillData, _goTargetContent.get(), targetRows_);
}

void UISLGBattleLogKillUnitCom::InitPlayer(Pool& listItem, const Rows& showData, eng::RectTransform* goContent,
                                           ServerListBound& bound) {
    for (const auto& row : listItem) {
        widget_show::SetShown(row.get(), false);
    }
    eng::SceneObject* temp = _goTemp.get();
    const size_t shown = bound.Take(showData.size());
    for (size_t i = 0; i < shown; ++i) {
        if (i >= listItem.size()) {
            eng::SceneObject* copy = temp && goContent ? eng::Instantiate(*temp, goContent) : nullptr;
            listItem.emplace_back(copy ? copy->GetComponent<UISLGBattleLogKillUnitItem>() : nullptr);
        }
        UISLGBattleLogKillUnitItem* row = listItem[i].get();
        if (!row) {
            continue;
        }
        if (goContent) {
            row->transform().SetParent(goContent, false);
        }
        row->GameObject().SetActive(true);
        row->Show(showData[i], goContent, [](eng::RectTransform* content) { RebuildLayout(content); });
    }
    RebuildLayout(goContent);
}

void UISLGBattleLogKillUnitCom::RebuildLayout(eng::RectTransform* goContent) {
    if (goContent) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(goContent);
    }
    UISLGBattleLogKill::RebuildLayout();
}

}  // namespace wendle
