// The unit dispatch dialog of the gathering battle.
#include "battle/campaign/ui/gather/UIDispatch.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/ports/DialogsPort.h"
#include "base/units/UnitMgr.h"
#include "battle/campaign/CampaignMgr.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetText;

}  // namespace

// The dialog's widgets: the lists' (the one-select button moving one of each hold row), then the close and confirm
// buttons.
const BindTable<UIDispatch>& UIDispatch::Bindings() {
    // Built on the first call and then shared by all instances, so the rows name members and never
    // a particular dialog.
    static const BindTable<UIDispatch> table = [] {
        using U = UIDispatch;
        BindTable<U> t;
        // The shared rows are bound to the base class; each is converted to a row of this dialog
        // as it is added.
        for (const BoundWidget<DispatchListsDialog>& row : ListBindings()) {
            t.emplace_back(row);
        }
        // Closing goes straight to Dispose and sends nothing: units picked but not confirmed are
        // not donated.
        Append(t, {
                      Bind::OnClick<CGameUI>("btnClose", &CGameUI::Dispose),
                      Bind::OnClick("btnConfirm", &U::OnConfirmClick),
                  });
        return t;
    }();
    return table;
}

void UIDispatch::RegisterClass() {
    RegisterBoundWithHints<UIDispatch, CGameUI>(kResKey, true, Bindings(), ListHints());
}

// Old handlers are dropped first, so enabling twice does not register the close handler twice. The
// dialog closes itself on DispatchUnitsFinish; OnConfirmClick only sends the request and leaves it
// open until that event comes.
void UIDispatch::OnUIEnable() {
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::DispatchUnitsFinish>(
        [this](const EventSender&, const CEvent::DispatchUnitsFinish&) { Dispose(); });
    RefreshUI();
}

void UIDispatch::OnUIDisable() { CEventManager::UnregEventHandler(this); }

// Writes both totals as 0, which fits a dialog whose dispatch list is still empty, then fills the
// hold list with player data. It does not clear the dispatch list or compute totals, so once units
// have been picked UpdateDisplayNumber is the method to call.
void UIDispatch::RefreshUI() {
    SetText(_txtTip1.get(), Localization::GetText("campaign_text_66", 0));
    SetText(_txtTip2.get(), Localization::GetText("campaign_text_67", 0));
    SetText(_txtTip3.get(), Localization::GetText("campaign_text_70"));
    UpdateHoldList(true);
}

// Moves the whole content of each hold row, not one unit of it. With 3 units of one type and level
// held and 2 of the same already chosen, the dispatch row ends with 5 and the hold row with 0.
void UIDispatch::OnOneSelectClick() {
    for (const Row& hold : _holdList) {
        if (!hold || hold->list.empty()) {
            continue;
        }
        // An existing dispatch row is extended rather than doubled; a new one is made only when
        // none is found, with the delete callback requested.
        Row target = FindRow(_dispatchList, *hold);
        if (!target) {
            target = NewRow(kDispatch, hold->type, hold->level, true);
            _dispatchList.push_back(target);
        }
        target->list.insert(target->list.end(), hold->list.begin(), hold->list.end());
        // The row is emptied but stays in `_holdList`, because erasing it here would invalidate
        // the loop over that list.
        hold->list.clear();
    }
    // Lists and totals are refreshed once, after all rows have moved, so they never show a
    // half-moved state.
    UpdateHoldList(false);
    UpdateDispatchList(false);
    UpdateDisplayNumber();
}

void UIDispatch::UpdateDisplayNumber() {
    SetText(_txtTip1.get(), Localization::GetText("campaign_text_66", CalculatePeopleCnt()));
    SetText(_txtTip2.get(), Localization::GetText("campaign_text_67", CalculateContributionCredit()));
}

// Adds value per unit times unit count over the rows and rounds up once at the end. Two rows worth
// 7.5 each give 15; rounding each row up would give 16.
int32_t UIDispatch::CalculateContributionCredit() const {
    float sum = 0;
    for (const Row& row : _dispatchList) {
        if (!row || row->list.empty() || !row->list.front()) {
            continue;
        }
        // All units of a row share one type, so the first stands for the row; empty rows were
        // skipped above, which makes front() valid here.
        const std::shared_ptr<JCUnitData> config = UnitMgr::Instance()->GetUnitConfig(row->list.front()->type);
        // The contribution values are the second entry of `campaignvalue`, hence the size check
        // for 2. The pointer looks into the config, which the local shared_ptr keeps alive for
        // this pass.
        const std::vector<float>* values =
            config && config->campaignvalue.size() >= 2 ? &config->campaignvalue[1] : nullptr;
        if (!values || values->empty()) {
            // A unit type without its contribution row counts 0, said once per dialog.
            if (!shortValueLogged_) {
                shortValueLogged_ = true;
                eng::Logger::Write(eng::LogType::Error, "unit dispatch: unit type " +
                                                            std::to_string(row->list.front()->type) +
                                                            " has no contribution row; counted as 0");
            }
            continue;
        }
        const auto n = static_cast<int32_t>(values->size());
        // Levels count from 1 and values from 0, and a level outside the table takes the nearest
        // end. With 3 values, level 2 reads index 1, level 5 reads index 2 and level 0 reads index
        // 0.
        const int32_t i = std::clamp(std::min(row->level, n) - 1, 0, n - 1);
        sum += (*values)[static_cast<size_t>(i)] * static_cast<float>(row->list.size());
    }
    return static_cast<int32_t>(std::ceil(sum));
}

// Donating takes two steps: an empty dispatch list gets an error message and no question,
// otherwise a confirm box decides.
void UIDispatch::OnConfirmClick() {
    if (_dispatchList.empty()) {
        DialogsPort::Current()->ShowMessage(Localization::GetText("campaign_text_185"),
                                            static_cast<int32_t>(EMessageTipsStyle::ERROR));
        return;
    }
    // The answer comes later, when the dialog may already be gone, so the callback holds a Ref and
    // tests it instead of capturing `this`.
    eng::Ref<UIDispatch> self(this);
    DialogsPort::Current()->Open2(Localization::GetText("tip"), Localization::GetText("campaign_text_169"),
                                  Localization::GetText("btn_ok"), Localization::GetText("btn_cancel"),
                                  [self](int32_t button) {
                                      UIDispatch* d = self.get();
                                      // Only Button1 donates; any other answer leaves the dialog
                                      // and its lists as they were.
                                      if (button != DialogsPort::Button1 || !d) {
                                          return;
                                      }
                                      // The units are gathered when the answer arrives, not when
                                      // the question opens, so the request carries the dispatch
                                      // list as it stands then.
                                      std::vector<std::shared_ptr<CJsonUnit>> units;
                                      for (const Row& row : d->_dispatchList) {
                                          units.insert(units.end(), row->list.begin(), row->list.end());
                                      }
                                      CampaignMgr::Instance()->ReqMusteredCampaignUnits(&units);
                                  });
}

}  // namespace wendle
