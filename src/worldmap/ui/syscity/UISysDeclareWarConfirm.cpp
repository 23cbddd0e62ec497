// The declaration confirmation: the cost line, the three count lines and the click checks.
#include "worldmap/ui/syscity/UISysDeclareWarConfirm.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "alliance/AllianceMgr.h"
#include "engine/ui/Text.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/WorldMapRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/text/CompositeFormat.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/season/SLGHelpMgr.h"
#include "worldmap/ui/syscity/SysCityWire.h"

namespace wendle {
namespace {

using widget_show::SetText;

// Shows what declaring war on a city would cost and how many declarations remain, then sends the
// declaration once the click passes its checks. The city and the alliance's city reply come from
// the opening arguments and are kept in _info and _info1. The refresh writes the texts and also
// sets _resEnough, which the click handler relies on, so it has to run before a click can be
// judged. The held and declared counts are worked out anew from the stored reply by both the
// refresh and the click.
constexpr int32_t kKingCityType = 2;

}  // namespace

// The dialog's widgets, each named once: the cities held, occupied and declared on, the declarations left, and the
// close and declare buttons.
const BindTable<UISysDeclareWarConfirm>& UISysDeclareWarConfirm::Bindings() {
    static const BindTable<UISysDeclareWarConfirm> table = [] {
        using U = UISysDeclareWarConfirm;
        return BindTable<U>{
            Bind::Text("txtCnt", &U::_txtCnt),         Bind::Text("txtOccupied", &U::_txtOccupied),
            Bind::Text("txtDeclare", &U::_txtDeclare), Bind::Text("txtRemainDeclare", &U::_txtRemainDeclare),
            Bind::OnClick("btnClose", &U::Dispose),    Bind::OnClick("btnDeclare", &U::onDeclareClick_),
        };
    }();
    return table;
}

// How the widgets are laid out: the title first.
const LayoutHintTable& UISysDeclareWarConfirm::LayoutHints() {
    static const LayoutHintTable hints{eng::WidgetRow{"txtTitle", eng::WidgetKind::Txt, {}}};
    return hints;
}

void UISysDeclareWarConfirm::RegisterClass() {
    RegisterBoundWithHints<UISysDeclareWarConfirm, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UISysDeclareWarConfirm::OnUIEnable() {
    CGameUI::OnUIEnable();
    // The arguments are read once per instance; a later enable keeps the stored city and reply and
    // only redraws the texts.
    if (!read_ && uicontext) {
        read_ = true;
        const std::vector<std::any>& args = uicontext->args;
        if (const auto* info = !args.empty() ? std::any_cast<SystemCityInfo>(&args[0]) : nullptr) {
            _info = *info;
        }
        // The cast matches only an argument stored as exactly this shared_ptr type. If it is
        // absent or of another type, _info1 is left alone.
        if (const auto* rsp =
                args.size() > 1 ? std::any_cast<std::shared_ptr<MsgRspUnionSlgCity>>(&args[1]) : nullptr) {
            _info1 = *rsp;
        }
    }
    refreshUI_();
}

// Counts the alliance's cities without those whose config type is kKingCityType, so these do not
// use up the occupation limit. Four units with one of that type give 3. A null unit, or one whose
// position has no config, still counts as held.
int32_t UISysDeclareWarConfirm::GetOccupyCnt() const {
    const UnitSlgCityData* data = _info1 ? _info1->data.get() : nullptr;
    if (!data) {
        return 0;
    }
    // The size is capped before the cast so that it fits an int32_t.
    auto count = static_cast<int32_t>(std::min<size_t>(data->units.size(), INT32_MAX));
    for (const auto& unit : data->units) {
        const JCSlgSystemCityData* cfg = unit ? SLGHelpMgr::Instance()->GetSysCfgByPos(unit->pos) : nullptr;
        if (cfg && cfg->type == kKingCityType) {
            --count;
        }
    }
    return std::max(count, 0);
}

int32_t UISysDeclareWarConfirm::DeclaredCnt() const {
    const UnitSlgCityData* data = _info1 ? _info1->data.get() : nullptr;
    return data ? static_cast<int32_t>(std::min<size_t>(data->declareWarCitys.size(), INT32_MAX)) : 0;
}

void UISysDeclareWarConfirm::refreshUI_() {
    // Without alliance info the cost line and _resEnough both keep their earlier values.
    if (const std::shared_ptr<CJsonAllianceBase> alliance = AllianceMgr::Instance()->GetAllianceBaseInfo()) {
        const JCSlgSystemCityData* cfg = syscity_wire::ConfigAt(_info.pos);
        // A city without config is shown at cost 0; the click handler looks the config up again
        // and stops there if it is missing.
        const int32_t cost = cfg ? cfg->war_cost : 0;
        _resEnough = alliance->contribution >= cost;
        // Only the contribution turns red, not the cost: 300 against 500 gives a red 300 followed
        // by "/500", while 500 against 500 is enough and stays plain.
        SetText(_txtCnt.get(),
                text::Format(_resEnough ? "{0}/{1}" : "<color=#ff0000>{0}</color>/{1}", alliance->contribution, cost));
    }
    // Without the reply the three count lines are left as they are, rather than showing zeros that
    // nobody reported.
    if (_info1) {
        const int32_t occupied = GetOccupyCnt();
        const int32_t declared = DeclaredCnt();
        SetText(_txtOccupied.get(), Localization::GetText("slg_syscity_text_45", occupied));
        SetText(_txtDeclare.get(), Localization::GetText("slg_syscity_text_46", declared));
        // A declaration uses up both allowances, so the smaller remainder is shown. If the limits
        // were 6 held and 2 declared, then 4 held and 1 declared would leave min(6 - 4 - 1, 2 - 1)
        // = 1. The result is not floored at zero.
        const int32_t remain =
            std::min(SLGHelpMgr::OccupyCntLimit - occupied - declared, SLGHelpMgr::DeclareCntLimit - declared);
        SetText(_txtRemainDeclare.get(), Localization::GetText("slg_syscity_text_47", remain));
    }
}

// The checks run in a fixed order and the first failure alone is reported: declarations, then
// cities held, then contribution. Each refusal leaves the dialog open.
void UISysDeclareWarConfirm::onDeclareClick_() {
    const int32_t occupied = GetOccupyCnt();
    const int32_t declared = DeclaredCnt();
    if (declared >= SLGHelpMgr::DeclareCntLimit) {
        UIPopupMessage::Show(Localization::GetText("slg_syscity_text_47", SLGHelpMgr::DeclareCntLimit - declared),
                             EMessageTipsStyle::ERROR);
        return;
    }
    if (occupied >= SLGHelpMgr::OccupyCntLimit) {
        UIPopupMessage::Show(Localization::GetText("slg_syscity_text_45", occupied), EMessageTipsStyle::ERROR);
        return;
    }
    // Uses the flag from the last refresh, so a contribution that changed since then is not
    // noticed here.
    if (!_resEnough) {
        UIPopupMessage::Show(Localization::GetText("slg_syscity_text_48"), EMessageTipsStyle::ERROR);
        return;
    }
    // The sum of held and declared cities is left to the server.
    const JCSlgSystemCityData* cfg = _info.uuId != 0 ? syscity_wire::ConfigAt(_info.pos) : nullptr;
    if (!cfg) {
        DebugLogger::LogError(syscity_wire::NoConfigLine(_info));
        return;
    }
    // The request takes the city's config id as well as a target made from its uuId, which is why
    // a missing config stops the click above. The dialog closes straight after sending and does
    // not wait for the outcome.
    SLGHelpMgr::Instance()->ReqUnionDeclareWar(cfg->id, syscity_wire::TargetId(_info.uuId));
    Dispose();
}

}  // namespace wendle
