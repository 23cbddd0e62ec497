// One participant of one side. Each showing starts folded; its fold button flips it and the owning part then rebuilds
// its side's layout through the callback.
#include "worldmap/ui/reports/UISLGBattleLogKillUnitItem.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/reports/BattleLogSectionUtil.h"
#include "worldmap/ui/reports/UISLGBattleLogKillUnitKillItem.h"
#include "worldmap/ui/reports/UISLGBattleLogUnitItem.h"

namespace wendle {
namespace {

using battle_log_section_util::N0;

// Shows one participant's totals and, when unfolded, the troops by type and the kill lines. Show
// stores the record, parent and callback, resets the fold and runs InitBaseInfo, which writes the
// totals and ends in SetShowState. ShowInfo flips the fold and enters at SetShowState, so the
// totals are not written again. SetShowState finishes with the callback, through which the owner
// lays out everything around the row.
void RegisterTypes(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using R = UISLGBattleLogKillUnitItem;
    table.Register<R>(
        "UISLGBattleLogKillUnitItem",
        {MemberComponentRef<eng::Text, &R::_txtName>("_txtName", "Text"),
         MemberComponentRef<eng::Text, &R::_txtLevel>("_txtLevel", "Text"),
         MemberComponentRef<eng::Text, &R::_txtAllUnit>("_txtAllUnit", "Text"),
         MemberComponentRef<eng::Text, &R::_txtKill>("_txtKill", "Text"),
         MemberComponentRef<eng::Text, &R::_txtHeavy>("_txtHeavy", "Text"),
         MemberComponentRef<eng::Text, &R::_txtDead>("_txtDead", "Text"), MemberObjectRef<&R::_goLevel>("_goLevel"),
         MemberComponentRef<eng::Button, &R::_btnShow>("_btnShow", "Button"),
         MemberComponentRef<eng::RectTransform, &R::_goShowState>("_goShowState", "RectTransform"),
         MemberObjectRef<&R::_goUnitKillTemp>("_goUnitKillTemp"),
         MemberComponentRef<eng::RectTransform, &R::_goUnitKillContent>("_goUnitKillContent", "RectTransform"),
         MemberComponentRef<UISLGBattleLogUnitItem, &R::_goUnitInfo>("_goUnitInfo", "UISLGBattleLogUnitItem"),
         MemberObjectRef<&R::_goUnitItemTitle>("_goUnitItemTitle")});
}

// Hands the registration to the type table during static initialization; the value itself is not
// used.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

void UISLGBattleLogKillUnitItem::Awake() {
    if (eng::Button* button = _btnShow.get()) {
        // A second listener would flip the fold twice per click and leave it unchanged, so the
        // list is cleared before ShowInfo is added.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(eng::Delegate<void()>(this, &UISLGBattleLogKillUnitItem::ShowInfo));
    }
    // Kill lines are copies of this object, so it stays hidden itself.
    widget_show::SetShown(_goUnitKillTemp.get(), false);
}

void UISLGBattleLogKillUnitItem::Show(std::shared_ptr<ReportUnitKillData> data, eng::RectTransform* content,
                                      ShowCallback showCallback) {
    _showData = std::move(data);
    _content = content;
    _showCallback = std::move(showCallback);
    // Rows are pooled, so one left unfolded by an earlier record must be folded before
    // InitBaseInfo applies the state.
    _showInfo = false;
    InitBaseInfo();
}

void UISLGBattleLogKillUnitItem::InitBaseInfo() {
    const ReportUnitKillData* data = _showData.get();
    // The level needs playerInfo, which a record may lack; such a participant still shows its name
    // and totals, with the level object hidden.
    const bool player = data && data->playerInfo;
    widget_show::SetShown(_goLevel.get(), player);
    if (player) {
        widget_show::SetText(_txtLevel.get(), std::to_string(data->playerInfo->lev));
    }
    // A null record gives an empty name and zero totals, which overwrites whatever a reused row
    // showed before.
    widget_show::SetText(_txtName.get(), data ? data->name : std::string());
    widget_show::SetText(_txtAllUnit.get(), N0(data ? data->unitNum : 0));
    widget_show::SetText(_txtKill.get(), N0(data ? data->killNum : 0));
    widget_show::SetText(_txtHeavy.get(), N0(data ? data->hospitalUnitNum : 0));
    widget_show::SetText(_txtDead.get(), N0(data ? data->deadUnitNum : 0));
    if (UISLGBattleLogUnitItem* byType = _goUnitInfo.get()) {
        // The troops by type are filled even while folded, so unfolding later only has to reveal
        // them.
        byType->Show(data ? data->unitNumLevel : std::map<ESlgUnitType, std::vector<float>>{});
    }
    SetShowState();
}

// Applies _showInfo to the arrow, the troop block, its title and the kill lines, then lays out
// from the inside out. A first click turns the arrow from 0 to -90 and lists the kills; a second
// turns it back and hides them.
void UISLGBattleLogKillUnitItem::SetShowState() {
    if (eng::RectTransform* arrow = _goShowState.get()) {
        arrow->SetLocalEulerAngles({0, 0, _showInfo ? -90.0f : 0.0f});
    }
    widget_show::SetShown(_goUnitInfo.get(), _showInfo);
    widget_show::SetShown(_goUnitItemTitle.get(), _showInfo);
    // The condition covers both tests, so the list's address is taken only when the row is
    // unfolded and has a record. Null means hide every line.
    InitList(_showInfo && _showData ? &_showData->allUnit : nullptr);
    // The lines are measured before the callback, because the owner's rebuild depends on this
    // row's new height.
    if (eng::RectTransform* lines = _goUnitKillContent.get()) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(lines);
    }
    // Runs last and on every pass, including the first showing. The parent passed may be null, so
    // the callback has to accept that.
    if (_showCallback) {
        _showCallback(_content.get());
    }
}

// Hides all pooled lines, then shows one per usable entry. Folding passes null and stops after the
// hiding, which keeps the lines for the next unfolding.
void UISLGBattleLogKillUnitItem::InitList(const std::vector<std::shared_ptr<ReportUnitKillNum>>* allUnit) {
    for (const auto& line : _listItem) {
        widget_show::SetShown(line.get(), false);
    }
    if (!allUnit) {
        return;
    }
    eng::SceneObject* temp = _goUnitKillTemp.get();
    eng::RectTransform* parent = _goUnitKillContent.get();
    // Limits the lines to the bound's count; the loop indexes the list with it, so it must not
    // exceed the list's size.
    const size_t shown = kills_.Take(allUnit->size());
    for (size_t i = 0; i < shown; ++i) {
        if (i >= _listItem.size()) {
            eng::SceneObject* copy = temp && parent ? eng::Instantiate(*temp, parent) : nullptr;
            // Null is stored when no copy could be made, so the pool grows by one per index and
            // _listItem[i] below stays in range.
            _listItem.emplace_back(copy ? copy->GetComponent<UISLGBattleLogKillUnitKillItem>() : nullptr);
        }
        UISLGBattleLogKillUnitKillItem* line = _listItem[i].get();
        const ReportUnitKillNum* info = (*allUnit)[i].get();
        // A null entry keeps its place in the count but leaves its line hidden, so lines after it
        // still match their own entries.
        if (line && info) {
            line->GameObject().SetActive(true);
            line->Show(*info);
        }
    }
}

// Relies on the record and callback stored by the last Show; before any Show both are empty, and
// SetShowState tolerates that.
void UISLGBattleLogKillUnitItem::ShowInfo() {
    _showInfo = !_showInfo;
    SetShowState();
}

}  // namespace wendle
