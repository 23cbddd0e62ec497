// The teams of a march.
#include "worldmap/ui/warroom/UISlgTeamListInfo.h"

#include <any>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "events/CEventManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "worldmap/ui/warroom/SlgGoTeamInfoCell.h"
#include "worldmap/ui/WidgetPut.h"

namespace wendle {
namespace {

// Lists a march's teams as rows copied from one template. OnUIEnable brings three accepted payload
// forms down to one shared, read-only list in _teamList, and SetInfo hands that list to
// SlgGoTeamInfoCell::FillRows together with the row store and the list bound. The list is settled
// before SetInfo runs, since SetInfo reads nothing else about the teams.
constexpr const char* kCell = "goTeamList/goTeamInfoCell";  ///< the team row template

}  // namespace

// The dialog's widgets, each named once: the close button and the team list's row template.
const BindTable<UISlgTeamListInfo>& UISlgTeamListInfo::Bindings() {
    static const BindTable<UISlgTeamListInfo> table = [] {
        using U = UISlgTeamListInfo;
        return BindTable<U>{
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::Widget(eng::WidgetRow{kCell, eng::WidgetKind::Registered, "SlgGoTeamInfoCell"}, &U::_goTeamInfoCell),
        };
    }();
    return table;
}

// How the widgets are laid out: the team list, and the row template's own widgets.
const LayoutHintTable& UISlgTeamListInfo::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable t{HintFor("btnClose"), eng::WidgetRow{"goTeamList", eng::WidgetKind::Go, {}}};
        Append(t, PartHints(SlgGoTeamInfoCell::Widgets(kCell), kCell));
        return t;
    }();
    return hints;
}

void UISlgTeamListInfo::RegisterClass() {
    RegisterBoundWithHints<UISlgTeamListInfo, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UISlgTeamListInfo::OnUIEnable() {
    CGameUI::OnUIEnable();
    // Dropped first so that a showing without a usable payload does not bring back the teams of
    // the one before.
    _teamList = nullptr;
    if (uicontext && uicontext->customContex.has_value()) {
        const std::any& ctx = uicontext->customContex;
        if (const auto* list = std::any_cast<TeamList>(&ctx)) {
            // A list handed in by value is copied into a new shared one; the vector is new, but
            // its elements still point to the same team records.
            _teamList = std::make_shared<const TeamList>(*list);
        } else if (const auto* shared = std::any_cast<std::shared_ptr<const TeamList>>(&ctx)) {
            // A shared pointer to a const list and one to a mutable list are different types to
            // any_cast, which matches exactly, so each needs its own branch.
            _teamList = *shared;
        } else if (const auto* mutableShared = std::any_cast<std::shared_ptr<TeamList>>(&ctx)) {
            _teamList = *mutableShared;
        } else {
            eng::Logger::Write(eng::LogType::Error, "UISlgTeamListInfo: the context is not a team list; no row shown");
        }
    }
    // Runs even when no list was accepted, so the rows are then filled from an empty list.
    SetInfo();
}

void UISlgTeamListInfo::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UISlgTeamListInfo::SetInfo() {
    // Stands in for a missing list, so FillRows can take a reference in both cases.
    const TeamList none;
    SlgGoTeamInfoCell::FillRows(rows_, _goTeamInfoCell.get(), _teamList ? *_teamList : none, teams_,
                                [](const SoldierTeamData&) { return false; });
}

void UISlgTeamListInfo::OnClickClose() { Dispose(); }

}  // namespace wendle
