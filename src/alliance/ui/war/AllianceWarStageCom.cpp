// The base of the alliance-war stage panels: the header, the two cards, the cycle text and the defence editor.
#include "alliance/ui/war/AllianceWarStageCom.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>

#include "alliance/AllianceWarMgr.h"
#include "alliance/ui/war/UIAllianceWarInfoCom.h"
#include "alliance/ui/war/UIAllianceWarStageInfoCom.h"
#include "battle/session/BattleMgr.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AllianceWarRecords.gen.h"
#include "player/PlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/WidgetBinding.h"
#include "util/text/CompositeFormat.h"

namespace wendle {

// Gives the alliance-war stage panels their shared pieces: table rows that bind the common
// widgets, and methods that fill them. A panel puts the rows it needs into its own table; the
// matching Show method then finds its widget, and does nothing if the widget was never bound. The
// data is read from the war manager at each call, so a panel calls again to show newer records.
// Awake stores the manager before the base class runs its own Awake, so that an OnAwake reached
// from there can already use it.
void AllianceWarStageCom::Awake() {
    _allianceWarMgr = AllianceWarMgr::Instance();
    UICommonBaseCom::Awake();
}

// The bound fields are private to this class, so a panel cannot name them in its table. It takes
// the finished row from here instead, and the same goes for the rows below.
BoundWidget<AllianceWarStageCom> AllianceWarStageCom::HeaderRow() {
    return Bind::Part("goStageInfo", &AllianceWarStageCom::_header);
}

BoundWidget<AllianceWarStageCom> AllianceWarStageCom::SelfCardRow() {
    return Bind::Part("goSelf", &AllianceWarStageCom::_selfCard);
}

BoundWidget<AllianceWarStageCom> AllianceWarStageCom::TargetCardRow() {
    return Bind::Part("goTarget", &AllianceWarStageCom::_targetCard);
}

BoundWidget<AllianceWarStageCom> AllianceWarStageCom::CycleRow() {
    return Bind::Text("txtCycle", &AllianceWarStageCom::_txtCycle);
}

BoundWidget<AllianceWarStageCom> AllianceWarStageCom::MemberRow() {
    return Bind::OnClick("btnMember", &AllianceWarStageCom::OnClickMember);
}

std::vector<eng::WidgetRow> AllianceWarStageCom::PanelRows(
    const std::string& path, std::string_view type, const std::vector<eng::WidgetRow>& rows,
    const std::vector<std::pair<std::string_view, PartWidgets>>& parts) {
    std::vector<std::string> names;
    for (const eng::WidgetRow& row : rows) {
        // Only names without a slash are direct children, and the binder lists just those.
        // "goSelf" is kept, while "goSelf/txtName" is left out.
        if (row.name.find('/') == std::string::npos) {
            names.push_back(row.name);
        }
    }
    std::vector<eng::WidgetRow> out = {UILink::NestedRow(path, names, {std::string(type)})};
    for (const eng::WidgetRow& row : rows) {
        const std::string at = path + "/" + row.name;
        const auto part =
            std::find_if(parts.begin(), parts.end(), [&row](const auto& p) { return p.first == row.name; });
        // A part brings its own rows, built for its full path, so the plain row is dropped and
        // does not appear twice. With path "hub/panel", a row "goSelf" listed in `parts` is
        // replaced by what its function returns for "hub/panel/goSelf", while an unlisted
        // "txtCycle" is copied as "hub/panel/txtCycle". The functions in `parts` must not be null.
        if (part != parts.end()) {
            for (eng::WidgetRow& own : part->second(at)) {
                out.push_back(std::move(own));
            }
            continue;
        }
        eng::WidgetRow copy = row;
        copy.name = at;
        out.push_back(std::move(copy));
    }
    return out;
}

void AllianceWarStageCom::ShowHeader() {
    if (UIAllianceWarStageInfoCom* header = _header.get()) {
        header->Show();
    }
}

void AllianceWarStageCom::ShowSelfCard() {
    if (UIAllianceWarInfoCom* card = _selfCard.get()) {
        card->Show(AllianceWarMgr::Instance()->GetSelfUnionInfo());
    }
}

void AllianceWarStageCom::ShowTargetCard() {
    if (UIAllianceWarInfoCom* card = _targetCard.get()) {
        card->Show(AllianceWarMgr::Instance()->GetTargetUnionInfo());
    }
}

void AllianceWarStageCom::ShowCycle() {
    if (eng::Text* text = _txtCycle.get()) {
        // The manager's value is one lower than the number shown: 0 reads as cycle 1. The span
        // only points at this local array, which lives until the text has been made.
        const text::FormatArg args[] = {text::FormatArg(AllianceWarMgr::Instance()->Cycle() + 1)};
        text->SetText(Localization::GetText("ui_alliance_war_56", std::span<const text::FormatArg>(args)));
    }
}

void AllianceWarStageCom::GoDefenceEditor() {
    // Set before the event is fired, so that whoever handles the event finds the data type already
    // switched.
    BattleMgr::Instance()->SetCurPlayerDataType(static_cast<int32_t>(EPlayerDataType::PLAYER_DATA_GVG));
    CEventManager::FireEvent(EventSender(this), CEvent::GoBattleEditorMap());
}

// Without a current UI manager the call does nothing.
void AllianceWarStageCom::Open(const char* name, bool wait) {
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->OpenUI(name, nullptr, wait);
    }
}

}  // namespace wendle
