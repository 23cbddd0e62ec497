// One team in full.
#include "worldmap/ui/warroom/UISlgTeamInfo.h"

#include <any>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "worldmap/grid/WorldMapRecords.h"
#include "worldmap/ui/march/UIHeroItem.h"
#include "worldmap/ui/tiles/UISlgSoliderItem.h"
#include "worldmap/ui/warroom/WarRoomWidgets.h"
#include "worldmap/ui/WidgetPut.h"

namespace wendle {
namespace {

// Shows one team from the payload the dialog was opened with. Awake runs first and prepares what
// the later steps reuse: the entry pool gets its template and the hero cells are collected from
// the grid. On each showing OnUIEnable calls SetInfo, which turns the payload into
// _soldierTeamData and then fills the total, the heroes and the soldier entries from it.
// SetHeroInfo and SetSoldierInfo take no arguments and read that member, so it has to be set
// before they run.
constexpr const char* kSoldier = "goSoldierList/UISlgSoliderItem";  ///< the troop row template

}  // namespace

// The dialog's widgets, each named once: the close button, the troop count, the empty note, the hero grid and the
// troop list's row template.
const BindTable<UISlgTeamInfo>& UISlgTeamInfo::Bindings() {
    static const BindTable<UISlgTeamInfo> table = [] {
        using U = UISlgTeamInfo;
        return BindTable<U>{
            Bind::OnClick("btnClose", &U::OnClickClose), Bind::Text("txtSoilderNum", &U::_txtSoilderNum),
            Bind::Text("txtNull", &U::_txtNull),         Bind::Object("goHeroGrid", &U::_goHeroGrid),
            Bind::Part(kSoldier, &U::uISlgSoliderItem_),
        };
    }();
    return table;
}

// How the widgets are laid out: the troop list, the hero grid's cells, and the troop row template's own widgets.
const LayoutHintTable& UISlgTeamInfo::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable t{HintFor("goHeroGrid"), eng::WidgetRow{"goSoldierList", eng::WidgetKind::Go, {}}};
        // Names count from 1, so with kHeroItems at 3 the rows are UIHeroItem1 to UIHeroItem3.
        // Awake goes by the grid's actual children, not by this count.
        for (size_t i = 1; i <= kHeroItems; ++i) {
            t.push_back(
                eng::WidgetRow{"goHeroGrid/UIHeroItem" + std::to_string(i), eng::WidgetKind::Registered, "UIHeroItem"});
        }
        Append(t, PartHints(UISlgSoliderItem::Widgets(kSoldier), kSoldier));
        return t;
    }();
    return hints;
}

void UISlgTeamInfo::RegisterClass() {
    RegisterBoundWithHints<UISlgTeamInfo, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UISlgTeamInfo::Awake() {
    CGameUI::Awake();
    soldiers_.SetTemplate(uISlgSoliderItem_.get());
    if (eng::SceneObject* grid = _goHeroGrid.get()) {
        for (size_t i = 0; i < grid->ChildCount(); ++i) {
            // A child without a UIHeroItem still takes a place as an empty reference, so index i
            // keeps matching child i; SetHeroInfo skips such places.
            _heroItems.emplace_back(grid->GetChild(i)->GetComponent<UIHeroItem>());
        }
    }
}

void UISlgTeamInfo::OnUIEnable() {
    CGameUI::OnUIEnable();
    SetInfo();
}

void UISlgTeamInfo::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UISlgTeamInfo::SetInfo() {
    if (!uicontext || !uicontext->customContex.has_value()) {
        return;
    }
    const std::any& ctx = uicontext->customContex;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the
    // payload forms can be tried in turn. A shared pointer that is itself null fails both tests
    // and ends in the error branch.
    if (const auto* shared = std::any_cast<std::shared_ptr<SoldierTeamData>>(&ctx); shared && *shared) {
        _soldierTeamData = *shared;
    } else if (const auto* team = std::any_cast<SoldierTeamData>(&ctx)) {
        // A team handed in by value is copied, so the dialog holds its own record; the shared form
        // above keeps the sender's object.
        _soldierTeamData = std::make_shared<SoldierTeamData>(*team);
    } else {
        eng::Logger::Write(eng::LogType::Error, "UISlgTeamInfo: the context is not a team; nothing shown");
        return;
    }
    if (_txtSoilderNum) {
        _txtSoilderNum->SetText(Localization::GetText("slg_march_text_19") + ":" +
                                std::to_string(GetTotalSoldierNum(*_soldierTeamData)));
    }
    SetHeroInfo();
    SetSoldierInfo();
}

void UISlgTeamInfo::SetHeroInfo() {
    const auto* heroes = _soldierTeamData ? &_soldierTeamData->heroes : nullptr;
    warroom::SetShown(_txtNull.get(), heroes && heroes->empty());
    for (size_t i = 0; i < _heroItems.size(); ++i) {
        UIHeroItem* item = _heroItems[i].get();
        if (!item) {
            continue;
        }
        // With two heroes and three cells, cells 0 and 1 are shown and cell 2 is hidden. A null
        // hero hides its own cell without moving the later ones up, and heroes beyond the last
        // cell are not shown.
        const bool shown = heroes && i < heroes->size() && (*heroes)[i];
        item->GameObject().SetActive(shown);
        if (shown) {
            item->SetData((*heroes)[i], false);
        }
    }
}

void UISlgTeamInfo::SetSoldierInfo() { soldiers_.Rebuild(_soldierTeamData.get()); }

void UISlgTeamInfo::OnClickClose() { Dispose(); }

}  // namespace wendle
