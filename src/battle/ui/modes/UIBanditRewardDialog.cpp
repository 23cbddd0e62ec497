// The bandit chest's reward dialog.
#include "battle/ui/modes/UIBanditRewardDialog.h"

#include <any>
#include <string>
#include <utility>

#include "base/BagMgr.h"
#include "battle/ui/modes/UIBanditRewardItem.h"
#include "config/items/JCProp.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/BanditRewardData.h"

namespace wendle {
namespace {

// Shows the bandit chest's days as cloned cells and lets an owner claim the current one. On
// showing, the opener's context becomes _param, and RefreshContent builds the cells and ends in
// UpdateReward, which marks the received days and sets the claim button. A claim only sends a
// request; the reply event leads to RspOpenDailyGift, which closes the dialog or runs UpdateReward
// again on the same cells. The days come from the config row of kChestProp, while the received
// count comes from the player's own prop, named by _param.
[[maybe_unused]] const bool kRegistered = [] {
    UIBanditRewardDialog::RegisterClass();
    return true;
}();

/// The first item of day `i`, or null for a day without items.
const JCItemData* FirstOf(const JCPropData& config, size_t i) {
    // There is no bounds check here, so `i` must be below daily_reward.size(); both callers loop
    // under that limit. The pointer leads into the config row, so it is valid only while the
    // caller holds the row.
    const auto& day = config.daily_reward[i];
    return day.empty() ? nullptr : &day.front();
}

constexpr const char* kCell = "UIBanditRewardItem";  ///< the day cell template

}  // namespace

// The dialog's widgets, each named once: the way back, the claim, the chest's name and description, the day cells'
// parent and the day cell template.
const BindTable<UIBanditRewardDialog>& UIBanditRewardDialog::Bindings() {
    // Built on the first call, because kRegistered already asks for the table during static
    // initialisation.
    static const BindTable<UIBanditRewardDialog> table = [] {
        using U = UIBanditRewardDialog;
        return BindTable<U>{
            Bind::OnClick("btnClose", &U::Back),       Bind::Button("btnClaim", &U::_btnClaim, &U::OnClickClaim),
            Bind::Text("txtChest", &U::_txtChest),     Bind::Text("txtTip", &U::_txtTip),
            Bind::Object("goContent", &U::_goContent), Bind::Part(kCell, &U::_rewardItem),
        };
    }();
    return table;
}

// How the widgets are laid out: the day cell template is saved hidden.
const LayoutHintTable& UIBanditRewardDialog::LayoutHints() {
    static const LayoutHintTable hints{HiddenHint(kCell)};
    return hints;
}

void UIBanditRewardDialog::RegisterClass() {
    RegisterBoundWithHints<UIBanditRewardDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIBanditRewardDialog::OnUIEnable() {
    CGameUI::OnUIEnable();
    // Dropping earlier registrations first keeps a repeated enable from handling one reply twice.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CMessageEvent::MsgEventOpenDailyGift>(
        [this](const EventSender&, const CMessageEvent::MsgEventOpenDailyGift&) { RspOpenDailyGift(); });
    if (uicontext) {
        // The context may hold the data by value, which is copied, or as a shared pointer, which
        // is shared with the opener. With neither, _param keeps what an earlier showing left in
        // it.
        if (const auto* d = std::any_cast<BanditRewardData>(&uicontext->customContex)) {
            _param = std::make_shared<const BanditRewardData>(*d);
        } else if (const auto* p = std::any_cast<std::shared_ptr<BanditRewardData>>(&uicontext->customContex);
                   p && *p) {
            _param = *p;
        }
    }
    RefreshContent();
}

void UIBanditRewardDialog::OnUIDisable() { CEventManager::UnregEventHandler(this); }

// Besides returning the count, this switches the claim button on or off, so calling it has a
// visible effect.
int32_t UIBanditRewardDialog::Received() {
    // Sound form: opened without the opener's data, the dialog is a preview (no claim, nothing received).
    if (_btnClaim) {
        _btnClaim->GameObject().SetActive(_param && _param->showBtn);
    }
    if (!_param) {
        return 0;
    }
    const std::shared_ptr<PropData> prop = PropMgr::Instance()->GetPropData(_param->propID);
    return prop ? prop->ReceiveTimes() : 0;
}

void UIBanditRewardDialog::RefreshContent() {
    const std::shared_ptr<const JCPropData> config = PropMgr::Instance()->GetPropConfig(kChestProp);
    // Old cells are destroyed before the list is cleared, as their references are needed to reach
    // the objects.
    for (auto& cell : _itemList) {
        if (cell) {
            eng::Destroy(&cell->GameObject());
        }
    }
    _itemList.clear();
    const int32_t received = Received();
    if (!config) {
        eng::Logger::Write(eng::LogType::Warning, "UIBanditRewardDialog: no prop row 17001; no day to show");
    }
    if (config && _rewardItem && _goContent) {
        for (size_t i = 0; i < config->daily_reward.size(); ++i) {
            auto* cell = eng::Instantiate(*_rewardItem, &_goContent->transform());
            if (!cell) {
                continue;
            }
            cell->SetReward(static_cast<int32_t>(i), FirstOf(*config, i));
            cell->GameObject().SetActive(true);
            // This has to follow SetReward, which hides the mark. With 2 days received, cells 0
            // and 1 are marked and cell 2 is the next to claim.
            cell->SetDone(static_cast<int32_t>(i) < received);
            _itemList.emplace_back(cell);
        }
    }
    if (_txtChest) {
        _txtChest->SetText(Localization::GetText("props{0}_name", kChestProp));
    }
    if (_txtTip) {
        _txtTip->SetText(Localization::GetText("props{0}_des", kChestProp));
    }
    UpdateReward();
}

void UIBanditRewardDialog::UpdateReward() {
    const int32_t received = Received();
    const std::shared_ptr<const JCPropData> config = PropMgr::Instance()->GetPropConfig(kChestProp);
    const size_t days = config ? config->daily_reward.size() : 0;
    // Bounded by both counts, so a cell without a config day, or a day without a cell, is left
    // alone.
    for (size_t i = 0; i < _itemList.size() && i < days; ++i) {
        if (UIBanditRewardItem* cell = _itemList[i].get()) {
            cell->SetReward(static_cast<int32_t>(i), FirstOf(*config, i));
            cell->SetDone(static_cast<int32_t>(i) < received);
        }
    }
    // Without a config row, days is 0 and this holds for a count of 0, so the dialog closes then
    // too.
    if (received >= static_cast<int32_t>(days)) {
        Close();
        return;
    }
    if (_btnClaim) {
        // Without opener data the check runs on prop id 0.
        _btnClaim->SetInteractable(BagMgr::Instance()->CheckGiftClaim(_param ? _param->propID : 0));
    }
}

void UIBanditRewardDialog::OnClickClaim() {
    if (!_param || _param->propID <= 0) {
        return;
    }
    // Checked again on the press, since the button's state dates from the last UpdateReward; a
    // refusal shows a tip and sends nothing.
    if (!BagMgr::Instance()->CheckGiftClaim(_param->propID)) {
        UIPopupTips::ShowLocalized("bandit_tips17");
        return;
    }
    PropMgr::Instance()->ReqOpenDailyGift(_param->propID);
}

void UIBanditRewardDialog::RspOpenDailyGift() {
    // A prop that is gone from the player's data means the chest is used up. This test comes first
    // because Received would report a missing prop as 0 days and clear the marks.
    if (_param && !PropMgr::Instance()->GetPropData(_param->propID)) {
        Close();
        return;
    }
    UpdateReward();
}

}  // namespace wendle
