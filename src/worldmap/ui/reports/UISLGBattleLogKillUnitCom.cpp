// The kill statistics' participant part.
#include "worldmap/ui/reports/UISLGBattleLogKillUnitCom.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/framework/LayoutHints.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/reports/UISLGBattleLogKill.h"
#include "worldmap/ui/reports/UISLGBattleLogKillUnitItem.h"
#include "worldmap/ui/WidgetPut.h"

namespace wendle {
namespace {

// Builds and fills the participant rows of both sides. Widgets combines the bindings and the
// layout hints into the part's rows, and binding leaves the shared template hidden. Show then runs
// InitPlayer once per side, with a separate pool, parent and bound for each. Each row gets a
// callback to RebuildLayout, so a fold inside a row resizes its side first and the dialog after
// it.
constexpr const char* kUnit = "goUnitTemp";  ///< the row template

void RegisterTypes(eng::UiTypeTable& table) {
    // The field list is empty because this part gets its widgets through Bindings, by widget name,
    // and not through registered fields.
    table.Register<UISLGBattleLogKillUnitCom>("UISLGBattleLogKillUnitCom", {});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

// The part's widgets, each named once: the row template and both sides' rows' parents.
const BindTable<UISLGBattleLogKillUnitCom>& UISLGBattleLogKillUnitCom::Bindings() {
    // Built once on the first call and shared by all instances, as it holds only names and member
    // pointers.
    static const BindTable<UISLGBattleLogKillUnitCom> table = [] {
        using U = UISLGBattleLogKillUnitCom;
        return BindTable<U>{
            Bind::Widget(eng::WidgetRow{kUnit, eng::WidgetKind::Registered, "UISLGBattleLogKillUnitItem"}, &U::_goTemp),
            Bind::Object("goSelfContent", &U::_goSelfContent),
            Bind::Object("goTargetContent", &U::_goTargetContent),
        };
    }();
    return table;
}

// How the widgets are laid out: the row template saved hidden, with its fold button, its troops by type and its kill
// line template (saved hidden too).
const LayoutHintTable& UISLGBattleLogKillUnitCom::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        using V = eng::LayoutValue;
        const std::string unit = kUnit;
        // Starts from a hidden hint, then names the children that the row's own fields refer to.
        // All paths start with the template's name, so renaming kUnit moves them together.
        eng::WidgetRow unitRow = HiddenHint(unit);
        unitRow.values = {{"_goUnitInfo", V::String(unit + "/goUnitInfo")},
                          {"_goUnitKillTemp", V::String(unit + "/goLineTemp")},
                          {"_btnShow", V::String(unit + "/btnShow")}};
        eng::WidgetRow byType{unit + "/goUnitInfo", K::Registered, "UISLGBattleLogUnitItem"};
        // These three paths must match the rows added in the loop below, or the list would refer
        // to widgets that the hints don't describe.
        byType.refLists = {
            {"_allUnitTypeItems",
             {unit + "/goUnitInfo/goType1", unit + "/goUnitInfo/goType2", unit + "/goUnitInfo/goType3"}}};
        // Each side's rows stand one below the other: made in one spot, each lay over the others.
        LayoutHintTable t{HintWithParts("goSelfContent", {"VerticalLayoutGroup"}),
                          HintWithParts("goTargetContent", {"VerticalLayoutGroup"}), std::move(unitRow),
                          eng::WidgetRow{unit + "/btnShow", K::Btn, ""}, std::move(byType)};
        for (const char* type : {"goType1", "goType2", "goType3"}) {
            t.push_back(eng::WidgetRow{unit + "/goUnitInfo/" + type, K::Registered, "UISLGBattleLogUnitTypeItem"});
        }
        eng::WidgetRow line{unit + "/goLineTemp", K::Registered, "UISLGBattleLogKillUnitKillItem"};
        // Lines are copied from this template, which must not appear as a line itself.
        line.inactive = true;
        t.push_back(std::move(line));
        return t;
    }();
    return hints;
}

std::vector<eng::WidgetRow> UISLGBattleLogKillUnitCom::Widgets(const std::string& path) {
    return widget_put::PartAt(Bindings(), LayoutHints(), path, {"UISLGBattleLogKillUnitCom"});
}

// The template only serves as a source for copies, so it is hidden as soon as it is bound.
void UISLGBattleLogKillUnitCom::OnBound() { widget_show::SetShown(_goTemp.get(), false); }

void UISLGBattleLogKillUnitCom::Show(const Rows& selfData, const Rows& targetData) {
    // Copies the lists but not the records, which stay shared with the caller; the rows are then
    // filled from these members.
    _selfUnitKillData = selfData;
    _targetUnitKillData = targetData;
    InitPlayer(_selfListItem, _selfUnitKillData, _goSelfContent.get(), selfRows_);
    InitPlayer(_targetListItem, _targetUnitKillData, _goTargetContent.get(), targetRows_);
}

// Fills one side from its pool: hide all rows, reuse or copy one per entry, show it, then rebuild
// once more. With three pooled rows and two entries, the third stays hidden.
void UISLGBattleLogKillUnitCom::InitPlayer(Pool& listItem, const Rows& showData, eng::RectTransform* goContent,
                                           ServerListBound& bound) {
    for (const auto& row : listItem) {
        widget_show::SetShown(row.get(), false);
    }
    eng::SceneObject* temp = _goTemp.get();
    const size_t shown = bound.Take(showData.size());
    for (size_t i = 0; i < shown; ++i) {
        if (i >= listItem.size()) {
            // Without a template or parent no copy is made, and a null entry takes the slot so
            // that row i still matches entry i.
            eng::SceneObject* copy = temp && goContent ? eng::Instantiate(*temp, goContent) : nullptr;
            listItem.emplace_back(copy ? copy->GetComponent<UISLGBattleLogKillUnitItem>() : nullptr);
        }
        UISLGBattleLogKillUnitItem* row = listItem[i].get();
        if (!row) {
            continue;
        }
        // Puts a reused row under the parent given for this fill, which is also the one its
        // callback will rebuild.
        if (goContent) {
            row->transform().SetParent(goContent, false);
        }
        row->GameObject().SetActive(true);
        // Showing a row already calls this callback once through its SetShowState, so four rows
        // cause four rebuilds here and a fifth after the loop. The lambda captures nothing, so a
        // row can keep it without tying it to this part's lifetime.
        row->Show(showData[i], goContent, [](eng::RectTransform* content) { RebuildLayout(content); });
    }
    // Needed even when no row was shown, since rows hidden above no longer take up space.
    RebuildLayout(goContent);
}

// Works from the inside out: the side's content is sized before the dialog that contains it. A
// null content skips only the first step.
void UISLGBattleLogKillUnitCom::RebuildLayout(eng::RectTransform* goContent) {
    if (goContent) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(goContent);
    }
    UISLGBattleLogKill::RebuildLayout();
}

}  // namespace wendle
