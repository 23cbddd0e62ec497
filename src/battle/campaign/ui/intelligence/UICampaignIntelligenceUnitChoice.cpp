// The unit choice of an intelligence unit event.
#include "battle/campaign/ui/intelligence/UICampaignIntelligenceUnitChoice.h"

#include <any>
#include <string>
#include <utility>

#include "app/ports/DialogsPort.h"
#include "base/units/UnitMgr.h"
#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignIntelligenceData.h"
#include "battle/campaign/CampaignIntelligenceEventData.h"
#include "battle/campaign/CampaignMgr.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Lets the player gather units for a unit event and sends them with the start request. The hold
// and dispatch lists come from DispatchListsDialog; this class replaces head counting by capacity,
// summed over the dispatch rows and compared with the event's need. Single moves and the
// one-select button both pass through DispatchOne, which refuses once the need is met.
// OnClickStart checks energy and capacity again, closes the dialog and sends the request; the
// reply is not handled here.
void ShowMessage(const char* key) {
    DialogsPort::Current()->ShowMessage(Localization::GetText(key), static_cast<int32_t>(EMessageTipsStyle::NORMAL));
}

}  // namespace

// The dialog's widgets: the lists' (the one-select button filling the units the event needs), then the send button
// and the close button and mask, which both close it.
const BindTable<UICampaignIntelligenceUnitChoice>& UICampaignIntelligenceUnitChoice::Bindings() {
    static const BindTable<UICampaignIntelligenceUnitChoice> table = [] {
        using U = UICampaignIntelligenceUnitChoice;
        BindTable<U> t;
        // The lists' rows are bound to the base class, so each one is converted to a row of this
        // class; the two vector types do not convert as a whole.
        for (const BoundWidget<DispatchListsDialog>& row : ListBindings()) {
            t.emplace_back(row);
        }
        Append(t, {
                      Bind::OnClick("btnSend", &U::OnClickStart),
                      Bind::OnClick<CGameUI>("btnClose", &CGameUI::Dispose),
                      Bind::OnClick<CGameUI>(eng::WidgetRow{"imgMask", eng::WidgetKind::Btn, {}}, &CGameUI::Dispose),
                  });
        return t;
    }();
    return table;
}

void UICampaignIntelligenceUnitChoice::RegisterClass() {
    RegisterBoundWithHints<UICampaignIntelligenceUnitChoice, CGameUI>(kResKey, true, Bindings(), ListHints());
}

void UICampaignIntelligenceUnitChoice::OnUIEnable() {
    const auto* event = Payload<std::shared_ptr<CampaignIntelligenceEventData>>();
    if (!event || !*event) {
        eng::Logger::Write(eng::LogType::Error, "intelligence unit choice: opened without its event");
        Dispose();
        return;
    }
    _intelligenceData = *event;
    // A missing campaign does not close the dialog: units can still be chosen, but OnClickStart
    // refuses to send them.
    _campaignData = nullptr;
    if (uicontext && !uicontext->args.empty()) {
        if (const auto* data = std::any_cast<std::shared_ptr<CampaignData>>(&uicontext->args.front())) {
            _campaignData = *data;
        }
    }
    ShowContent();
}

void UICampaignIntelligenceUnitChoice::ShowContent() {
    // The count starts at 0; UpdateDisplayNumber later writes the same text with the real sum.
    widget_show::SetText(_txtTip1.get(), Localization::GetText("campaign_text_66", 0));
    widget_show::SetText(_txtTip2.get(), Localization::GetText("campaign_text_342") + std::to_string(NeedDispatch()));
    widget_show::SetText(_txtTip3.get(), Localization::GetText("campaign_text_70"));
    UpdateHoldList(true);
}

int32_t UICampaignIntelligenceUnitChoice::NeedDispatch() const {
    // Without an event the need is 0, which makes DispatchOne refuse every unit.
    return _intelligenceData ? _intelligenceData->NeedDispatch() : 0;
}

int32_t UICampaignIntelligenceUnitChoice::StorageOf(int32_t type) const {
    const std::shared_ptr<JCUnitData> config = UnitMgr::Instance()->GetUnitConfig(type);
    if (!config) {
        // One flag serves all types, so after the first unknown type no other is logged by this
        // dialog. It is mutable because this const method sets it.
        if (!missingTypeLogged_) {
            missingTypeLogged_ = true;
            eng::Logger::Write(eng::LogType::Error, "intelligence unit choice: unit type " + std::to_string(type) +
                                                        " has no config; it takes no capacity");
        }
        return 0;
    }
    return config->storage;
}

int32_t UICampaignIntelligenceUnitChoice::CalculatePeopleCnt() const {
    int32_t sum = 0;
    for (const Row& row : _dispatchList) {
        // Empty rows, and rows whose first entry is null, add nothing.
        if (!row || row->list.empty() || !row->list.front()) {
            continue;
        }
        // The first unit's type stands for the whole row, so a row must hold a single type. Three
        // units of storage 2 and four of storage 1 give 6 + 4 = 10.
        sum += StorageOf(row->list.front()->type) * static_cast<int32_t>(row->list.size());
    }
    return sum;
}

void UICampaignIntelligenceUnitChoice::DispatchOne(const Row& row) {
    // The check comes before the move and ignores the size of the unit to come, so the last one
    // may overshoot: with a need of 10 and 9 chosen, a unit of storage 3 is accepted and makes 12.
    // At 10 the next is refused.
    if (NeedDispatch() - CalculatePeopleCnt() < 1) {
        ShowMessage("campaign_text_355");
        return;
    }
    DispatchListsDialog::DispatchOne(row);
}

void UICampaignIntelligenceUnitChoice::UpdateDisplayNumber() {
    widget_show::SetText(_txtTip1.get(), Localization::GetText("campaign_text_66", CalculatePeopleCnt()));
}

void UICampaignIntelligenceUnitChoice::OnOneSelectClick() {
    int32_t remaining = NeedDispatch() - CalculatePeopleCnt();
    if (remaining < 1) {
        ShowMessage("campaign_text_355");
        return;
    }
    // A copy: a move may grow the dispatch list, never the hold list, but the rows stay the same objects.
    const Rows holds = _holdList;
    for (const Row& hold : holds) {
        while (hold && !hold->list.empty()) {
            // Unit and storage are read before the move, which may take the unit off the row.
            const std::shared_ptr<CJsonUnit> unit = hold->list.back();
            const int32_t storage = unit ? StorageOf(unit->type) : 0;
            // DispatchOne returns nothing, so an unchanged row size is the sign of a refusal.
            // Without this test a refused move would repeat the loop forever.
            const size_t before = hold->list.size();
            DispatchOne(hold);
            if (hold->list.size() == before) {
                return;  // refused: nothing more can move
            }
            // With a need of 10 and 4 chosen, remaining is 6; two units of storage 4 bring it to 2
            // and then to -2, which ends the fill. A unit of storage 0 changes nothing, so the
            // loop goes on to the next.
            remaining -= storage;
            if (remaining < 1) {
                return;
            }
        }
    }
}

void UICampaignIntelligenceUnitChoice::OnClickStart() {
    // A missing campaign or event is answered with the same message as too little energy, and from
    // here on both are non-null.
    if (!_campaignData || !_intelligenceData || _campaignData->Energy() < _intelligenceData->CostStrength()) {
        ShowMessage("campaign_text_183");
        return;
    }
    // A sum above the need passes, as the last unit may overshoot it. Both refusals leave the
    // dialog open with the choice intact.
    if (CalculatePeopleCnt() < NeedDispatch()) {
        ShowMessage("campaign_text_354");
        return;
    }
    std::vector<std::shared_ptr<CJsonUnit>> units;
    for (const Row& row : _dispatchList) {
        if (row) {
            units.insert(units.end(), row->list.begin(), row->list.end());
        }
    }
    // Both ids and the units are copied into locals before Dispose, so the request does not touch
    // the closed dialog's fields.
    const int32_t mission = _campaignData->intelligenceData().ID();
    const int32_t event = _intelligenceData->ID();
    Dispose();
    // The list is passed by address and ends with this method, so the callee must not keep the
    // pointer after it returns.
    CampaignMgr::Instance()->ReqStartIntelligence(mission, event, &units);
}

}  // namespace wendle
