// The reinforcements stationed in a city.
#include "worldmap/ui/warroom/UISlgUnionReinforcement.h"

#include <any>
#include <string>
#include <utility>

#include "config/tables/JCNormal.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UINoticeDialog.h"
#include "ui/framework/UINoticeTopDialog.h"
#include "ui/framework/WidgetBinding.h"
#include "worldmap/grid/WorldMapRecords.h"
#include "worldmap/ui/warroom/SlgTeamCell.h"
#include "worldmap/ui/warroom/UISlgReinforcementSend.h"
#include "worldmap/ui/warroom/WarRoomWidgets.h"
#include "worldmap/ui/WidgetPut.h"

namespace wendle {
namespace {

// Shows the teams stationed in one city and their totals against the configured limits. OnUIEnable
// copies the city from the payload, reads the limits, writes starting texts and then calls
// SetInfo, which rebuilds the cells and overwrites the counts. The totals stay in num and allNum,
// and OnBtnReinforce later compares them with the same limits to tell the call-for-help dialog
// what is full. The limits therefore have to be read before SetInfo writes its texts.
constexpr const char* kCell = "goTeamList/goSlgTeamCell";  ///< the team cell template

}  // namespace

// The dialog's widgets, each named once: the close, reinforce and description buttons, the reinforcement and troop
// counts, the empty note and the team list's row template.
const BindTable<UISlgUnionReinforcement>& UISlgUnionReinforcement::Bindings() {
    static const BindTable<UISlgUnionReinforcement> table = [] {
        using U = UISlgUnionReinforcement;
        return BindTable<U>{
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::Button("btnReinforcement", &U::_btnReinforcement, &U::OnBtnReinforce),
            Bind::OnClick("btnDes", &U::OnDesClick),
            Bind::Text("txtReinforcementNum", &U::_txtReinforcementNum),
            Bind::Text("txtSolderNum", &U::_txtSolderNum),
            Bind::Object("goEmpty", &U::_goEmpty),
            Bind::Widget(eng::WidgetRow{kCell, eng::WidgetKind::Registered, "SlgTeamCell"}, &U::_goSlgTeamCell),
        };
    }();
    return table;
}

// How the widgets are laid out: the team list, and the row template's own widgets.
const LayoutHintTable& UISlgUnionReinforcement::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable t{HintFor("goEmpty"), eng::WidgetRow{"goTeamList", eng::WidgetKind::Go, {}}};
        Append(t, PartHints(SlgTeamCell::Widgets(kCell), kCell));
        return t;
    }();
    return hints;
}

void UISlgUnionReinforcement::RegisterClass() {
    RegisterBoundWithHints<UISlgUnionReinforcement, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UISlgUnionReinforcement::OnUIEnable() {
    CGameUI::OnUIEnable();
    // Cleared first, so a payload of the wrong type leaves an empty city and not the one shown
    // before.
    _cityInfo = CityInfo();
    if (uicontext && uicontext->customContex.has_value()) {
        if (const auto* city = std::any_cast<CityInfo>(&uicontext->customContex)) {
            _cityInfo = *city;
        } else {
            eng::Logger::Write(eng::LogType::Error,
                               "UISlgUnionReinforcement: the context is not a city; no team shown");
        }
    }
    // A missing or short limit list leaves the limits it lacks at 0.
    _maxTeamNum = 0;
    _slgTeamNum = 0;
    if (const auto normal = JCNormal::Instance()) {
        const auto& limits = normal->normal.slgReinforcementsMax;
        // Entry 0 is the team limit and entry 2 the soldier limit. A list of two entries therefore
        // sets the first and leaves the second at 0.
        _maxTeamNum = !limits.empty() ? limits[0] : 0;
        _slgTeamNum = limits.size() >= 3 ? limits[2] : 0;
    }
    if (_txtReinforcementNum) {
        _txtReinforcementNum->SetText("0/" + std::to_string(_maxTeamNum));
    }
    if (_txtSolderNum) {
        _txtSolderNum->SetText("0/" + std::to_string(_slgTeamNum));
    }
    warroom::SetShown(_btnReinforcement.get(), false);
    // Points into the dialog's own copy of the city, which keeps the list alive while SetInfo
    // walks it.
    const auto* teams = _cityInfo.soldierTeams.get();
    warroom::SetShown(_goEmpty.get(), !teams || teams->empty());
    SetInfo(teams);
}

void UISlgUnionReinforcement::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UISlgUnionReinforcement::SetInfo(const std::vector<std::shared_ptr<SoldierTeamData>>* teams) {
    eng::SceneObject* tmpl = _goSlgTeamCell.get();
    eng::SceneObject* parent = tmpl ? tmpl->parent() : nullptr;
    if (parent) {
        // Walks from the last child to the first, so removing one cannot shift the indices still
        // to be visited. The test comes before the decrement, which lets the unsigned index stop
        // after 0 without wrapping into another pass. The template is spared because the new cells
        // are copied from it.
        for (size_t i = parent->ChildCount(); i-- > 0;) {
            eng::SceneObject* child = parent->GetChild(i);
            if (child && child != tmpl) {
                eng::Destroy(child);
            }
        }
    }
    cells_.clear();
    // Counts list entries, null ones included: teams of 100 and 200 soldiers plus a null entry
    // give num 3 and allNum 300.
    num = teams ? static_cast<int32_t>(teams->size()) : 0;
    allNum = 0;
    if (tmpl && teams) {
        for (const auto& team : *teams) {
            allNum += team ? GetTotalSoldierNum(*team) : 0;  // every team counts, shown or not
        }
        // The bound applies to the cells alone; the totals were already taken over the full list,
        // so they can be higher than what the visible cells add up to.
        for (const auto& team : teams_.First(*teams)) {
            eng::SceneObject* copy = eng::Instantiate(*tmpl, parent ? &parent->transform() : nullptr);
            auto* cell = copy ? copy->GetComponent<SlgTeamCell>() : nullptr;
            if (!cell) {
                continue;
            }
            // The template is switched off at the end of this method, so from the second filling
            // on its copies may start inactive and have to be switched on.
            copy->SetActive(true);
            cell->SetInfo(team, _cityInfo.playerId);
            cells_.emplace_back(cell);
        }
    }
    // Done after the copying, and also when there are no teams, so the bare template does not show
    // as a row.
    if (tmpl) {
        tmpl->SetActive(false);
    }
    if (_txtReinforcementNum) {
        _txtReinforcementNum->SetText(std::to_string(num) + "/" + std::to_string(_maxTeamNum));
    }
    if (_txtSolderNum) {
        _txtSolderNum->SetText(std::to_string(allNum) + "/" + std::to_string(_slgTeamNum));
    }
}

void UISlgUnionReinforcement::OnDesClick() {
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI<UINoticeTopDialog>(std::make_shared<UIContex>(std::any(
            NoticeDialogTopData(Localization::GetText("slg_defend_18"), Localization::GetText("slg_defend_22")))));
    }
}

void UISlgUnionReinforcement::OnBtnReinforce() {
    if (CUIManager* ui = CUIManager::Current()) {
        auto ctx = std::make_shared<UIContex>();
        // The order matters: UISlgReinforcementSend reads argument 0 as teams full and argument 1
        // as soldiers full, and takes a value that is not a bool as false. Reaching the limit
        // counts as full, so 5 of 5 gives true and 4 of 5 false; a limit of 0 is full from the
        // start.
        ctx->args = {std::any(num >= _maxTeamNum), std::any(allNum >= _slgTeamNum)};
        ui->OpenUI<UISlgReinforcementSend>(std::move(ctx));
    }
}

void UISlgUnionReinforcement::OnClickClose() { Dispose(); }

}  // namespace wendle
