// One item of a city buff group with its use and buy flows.
#include "worldmap/ui/buffs/UISlgBuffPropItem.h"

#include <string>
#include <utility>

#include "app/Global.h"
#include "app/ports/BagMgrPort.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgRsp.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UIPropItem.h"
#include "util/time/UtilityCountdown.h"
#include "worldmap/buffs/SlgCityBuffGroupData.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/season/SLGHelpMgr.h"
#include "worldmap/ui/warroom/WarRoomWidgets.h"

namespace wendle {

namespace {

// Draws one buff item with either a use or a buy block, and takes a press through the rules to the
// item request. SetData and RefreshState prepare the cell; both buttons then enter Flow, which
// refuses, asks through Confirm, or goes on to Use. Use sends the request directly or through
// BuyAndUse, and a successful reply ends in OnSuccess. Replies and dialog answers come later, so
// their callbacks hold a Ref and test it before touching the cell. A derived cell changes the
// rules through the virtual methods.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship([](eng::UiTypeTable& table) {
        UISlgBuffPropItem::RegisterLayoutType<UISlgBuffPropItem>(table, "UISlgBuffPropItem");
    });
    return true;
}();

bool InBattlePhase() {
    // Several states can hold at once, so the battle state may stand anywhere in the list.
    for (SLGHelpMgr::SlgState s : SLGHelpMgr::Instance()->GetCurTimeState()) {
        if (s == SLGHelpMgr::SlgState::battle) {
            return true;
        }
    }
    return false;
}

/// The local shop row of the item's shop id when it has a price; null otherwise.
std::shared_ptr<JCShopData> PricedShopRow(const PropData& item) {
    auto shop = StoreMgr::Instance()->GetLocalShopDataById(item.GetShopId());
    // A missing row and a price of 0 look the same to callers: RefreshState leaves the fee text
    // alone and BuyAndUse ends without a request.
    return shop && shop->cost.number > 0 ? shop : nullptr;
}

}  // namespace

std::vector<eng::WidgetRow> UISlgBuffPropItem::Widgets(const std::string& path, const char* type) {
    using K = eng::WidgetKind;
    return {{path, K::Registered, type}};
}

void UISlgBuffPropItem::Awake() {
    if (eng::Button* use = _btnUse.get()) {
        use->onClick.RemoveAllListeners();
        use->onClick.AddListener([this] { OnBtnUse(); });
    }
    if (eng::Button* buy = _btnBuy.get()) {
        buy->onClick.RemoveAllListeners();
        buy->onClick.AddListener([this] { OnBtnBuy(); });
    }
}

bool UISlgBuffPropItem::HasWhatItNeeds() const { return _data && _groupData; }

int32_t UISlgBuffPropItem::MoveGroupOf() const { return _groupData ? _groupData->Group() : 0; }

void UISlgBuffPropItem::SetData(std::shared_ptr<PropData> item, std::shared_ptr<SlgCityBuffGroupData> group) {
    _groupData = std::move(group);
    // Compares pointers, not contents: the same item object changed in place gets a new title and
    // count from RefreshState, but its picture and description are not redrawn.
    if (item != _data) {
        _data = std::move(item);
        RefreshContent();
    }
    RefreshState();
}

void UISlgBuffPropItem::RefreshContent() {
    if (!_data) {
        return;
    }
    if (UIPropItem* view = _propItem.get()) {
        view->Show(_data->GetItemData());
    }
    if (_txtDes) {
        _txtDes->SetText(_data->Des());
    }
}

void UISlgBuffPropItem::RefreshState() {
    // A hidden cell is skipped and keeps its old count, so a caller has to activate the cell
    // before refreshing it.
    if (!_data || !GameObject().ActiveSelf()) {
        return;
    }
    // Flow tests this stored count rather than asking again, so it is as fresh as the last
    // refresh.
    _propCnt = PropMgr::Instance()->GetPropsCountById(_data->PropID());
    if (_txtTitle) {
        _txtTitle->SetText(_data->Name() + "(" + Localization::GetText("herotalent_text_16", _propCnt) + ")");
    }
    // The two blocks exclude each other: with 3 owned the use button shows and the buy block and
    // button hide; with 0 it is the other way round.
    warroom::SetShown(_btnUse.get(), _propCnt > 0);
    warroom::SetShown(_goBuy.get(), _propCnt == 0);
    warroom::SetShown(_btnBuy.get(), _propCnt == 0);
    if (_propCnt == 0) {
        if (const auto shop = PricedShopRow(*_data)) {
            Global::SetTextContent(_txtFee.get(), shop->cost.BigType(), shop->cost.number, true, "N0");
        }
    }
}

void UISlgBuffPropItem::OnBtnUse() {
    if (!HasWhatItNeeds()) {
        return;
    }
    Flow(false);
}

void UISlgBuffPropItem::OnBtnBuy() {
    if (!HasWhatItNeeds()) {
        return;
    }
    Flow(true);
}

void UISlgBuffPropItem::Flow(bool buy) {
    if (!HasWhatItNeeds()) {
        return;
    }
    // The order of the rules decides which message the player sees: outside the battle phase this
    // tip wins, whatever the area, count or cooldown.
    if (!InBattlePhase()) {
        UIPopupTips::ShowLocalized("slg_world_battle_text_60");
        return;
    }
    if (AppliesKingAreaRule() && SlgMapTileMgr::Instance()->SelfInBossCityArea()) {
        UIPopupTips::ShowLocalized("slg_map_text_96");
        return;
    }
    // Buying skips this test, since the buy block is shown when the count is 0.
    if (!buy && _propCnt <= 0) {
        return;
    }
    // A city move always asks first and returns here, so the cooldown and running-buff rules below
    // do not apply to it.
    if (MoveGroupOf() == static_cast<int32_t>(ESlgBuffGroup::MoveCity)) {
        Confirm("slg_city_effect_13", buy);
        return;
    }
    // The group is tested again because a derived HasWhatItNeeds may let a cell without one
    // through.
    if (AppliesBuffRules() && _groupData) {
        if (_groupData->GroupType() == ESlgBuffGroup::PROTECT && _groupData->CDTime() > 0) {
            UIPopupTips::Show(Localization::GetText("slg_city_effect_11", Utility::ToDayHourMin(_groupData->CDTime())));
            return;
        }
        // A shield off cooldown with 3600 left on its buff asks first; with 0 left it falls
        // through to Use without a question.
        if (_groupData->BuffRemainTime() >= 1) {
            Confirm("slg_city_effect_8", buy);
            return;
        }
    }
    Use(buy);
}

void UISlgBuffPropItem::Confirm(const char* key, bool buy) {
    // The dialog may outlive the cell: its answer reaches the cell only while it exists.
    eng::Ref<UISlgBuffPropItem> self(this);
    UIPopupDialog::Open2(Localization::GetText("tip"), Localization::GetText(key),
                         Localization::GetText("slg_city_effect_10"), Localization::GetText("slg_city_effect_9"),
                         [self, buy](EButtonType button) {
                             // Goes to Use and not back to Flow, which would ask the same question
                             // again. Any other button drops the action.
                             if (button == EButtonType::Button2 && self) {
                                 self->Use(buy);
                             }
                         });
}

void UISlgBuffPropItem::Use(bool buy) {
    // The answer to the dialog comes later, and SetData may have stored a null item by then; Send
    // and BuyAndUse read the item without a test of their own.
    if (!_data) {
        return;
    }
    if (buy) {
        BuyAndUse();
        return;
    }
    Send(false);
}

void UISlgBuffPropItem::Send(bool buy) {
    // The success message names the item even when the cell is gone by the time the reply comes; the city-move
    // event and the follow-up need the cell.
    eng::Ref<UISlgBuffPropItem> self(this);
    PropMgr::Instance()->ReqUseProp(
        _data->PropID(), 1, buy, RequestArgs(), [self, name = _data->Name()](const std::shared_ptr<CSTcpMsg>& msg) {
            // A missing message, a missing reply and a non-zero code all end here, with no success
            // message, no event and no follow-up.
            if (!msg || !msg->Rsp || msg->Rsp->code != 0) {
                return;
            }
            UIPopupMessage::Show(Localization::GetText("slg_city_effect_7", name), EMessageTipsStyle::AWARD);
            if (self) {
                self->OnSuccess();
            }
        });
}

void UISlgBuffPropItem::BuyAndUse() {
    const auto shop = PricedShopRow(*_data);
    if (!shop) {
        return;
    }
    // With no current bag port the price counts as not covered, and the flow goes to the purchase
    // recommendation.
    if (BagMgrPort::Current() && BagMgrPort::Current()->CheckResEnough(&shop->cost)) {
        Send(true);
        return;
    }
    eng::Ref<UISlgBuffPropItem> self(this);
    // Once the recommended purchase went through, the whole buy flow runs again from its first rule.
    Global::ShowPayRec(&shop->cost, false, [self] {
        if (self) {
            self->OnBtnBuy();
        }
    });
}

void UISlgBuffPropItem::OnSuccess() {
    // Asks the virtual MoveGroupOf, as Flow does, so a derived cell that names another group gets
    // the confirmation and the event together.
    if (MoveGroupOf() == static_cast<int32_t>(ESlgBuffGroup::MoveCity)) {
        CEventManager::FireEvent(EventSender(this), CEvent::SlgCityMoveSuccess());
    }
    AfterSuccess();
}

}  // namespace wendle
