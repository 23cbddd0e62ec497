// What the fund dialog and page share: the fund's quests as rows, the price, the claimable payout and the buttons.
#include "activities/ui/stores/FundCore.h"

#include <string>
#include <utility>

#include "activities/ActivityFundMgr.h"
#include "activities/ui/stores/UIFundMissionItem.h"
#include "app/Global.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/catalog/CMessageEvent.gen.h"
#include "events/CEventManager.h"
#include "events/EventSender.h"
#include "player/RedDotMgr.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/ResItem.h"

namespace wendle {
namespace {

// Runs the fund screen for one fund type: quest rows, the price, the payout that can be claimed,
// and the buy and claim-all buttons. The host calls Bind once its link exists, then OnShow with
// the type, and OnHide to drop the event handlers. OnShow copies the quest list from
// ActivityFundMgr, builds the rows from it and then derives the bought state, price and payout.
// Task updates and purchase successes run parts of that same refresh again, so a click only sends
// a request or opens a dialog and the screen changes when the event arrives.
constexpr const char* kBuyTip = "txtBuyTip";           ///< the purchase tip
constexpr const char* kMissions = "svfMissions";       ///< the quest list
constexpr const char* kGetAll = "btnGetAll";           ///< the claim-all
constexpr const char* kRowTemplate = "goMissionItem";  ///< the quest row template

/// The quest list's content.
std::string MissionContent() { return std::string(kMissions) + "/goMissionContent"; }

// Does nothing for an empty reference, so a layout that lacks the widget still works.
void ShowObj(const eng::Ref<eng::SceneObject>& o, bool on) {
    if (eng::SceneObject* obj = o.get()) {
        obj->SetActive(on);
    }
}

}  // namespace

// The owner is the key under which OnShow registers the handlers and OnHide removes them; the core
// only borrows the pointer.
FundCore::FundCore(CEventOwner* owner) : owner_(owner) {}

FundCore::~FundCore() = default;

// The widgets, each named once: the payout's amount, name and claimable note, the unbought and bought notes, the
// quest list with its content, the price, the buy and claim-all buttons and the hidden quest row template.
const BindTable<FundCore>& FundCore::Bindings() {
    static const BindTable<FundCore> table = [] {
        using C = FundCore;
        using K = eng::WidgetKind;
        return BindTable<C>{
            Bind::Text("goResInfo/txtRes", &C::_txtResNum),
            Bind::Text("txtResName", &C::_txtRewardName),
            Bind::Text("txtGetNum", &C::_txtGetInfo),
            Bind::Object("goBuyInfo", &C::_goBuyInfo),
            Bind::Text(kBuyTip, &C::_goBuyTip),
            Bind::Object(MissionContent(), &C::_missionContent),
            Bind::Part("goCost", &C::_comCost),
            Bind::OnClick("btnBuy", &C::OnClickBuy),
            // The claim-all is bound by its grey-out, which its object always carries.
            Bind::Button(kGetAll, &C::_grayAllGet, &C::OnClickGetAll),
            Bind::Widget(eng::WidgetRow{kRowTemplate, K::Registered, "UIFundMissionItem"}, &C::_goMissionTemplate),
        };
    }();
    return table;
}

// How the widgets are laid out: the quest rows stand one below the other in a list that scrolls them, from a hidden
// row; the claim-all carries its grey-out.
const LayoutHintTable& FundCore::LayoutHints() {
    static const LayoutHintTable hints = [] {
        eng::WidgetRow content = HintWithParts(MissionContent(), {"VerticalLayoutGroup"});
        eng::WidgetRow getAll = HintWithParts(kGetAll, {"GrayGraphics"});
        eng::WidgetRow row = HiddenHint(kRowTemplate);
        // The quest list itself is bound to no member, so its whole row is given here; the other
        // entries add layout details to widgets that the binding table already names.
        return LayoutHintTable{HintFor(kBuyTip), eng::WidgetRow{kMissions, eng::WidgetKind::Svf, {}},
                               std::move(content), std::move(getAll), std::move(row)};
    }();
    return hints;
}

// Merges the binding table with the hints, so the layout and Bind work from the same widget names.
std::vector<eng::WidgetRow> FundCore::Widgets() { return PartLayoutRows("FundCore", Bindings(), LayoutHints()); }

void FundCore::Bind(UILink* link) {
    if (!link) {
        return;
    }
    BindWidgets(Bindings(), *this, *link);
    // The table binds the claim-all by its grey-out, so the button's object is taken from that
    // component. Without it _btnGetAll stays empty and ShowObj skips it.
    if (GrayGraphics* gray = _grayAllGet.get()) {
        _btnGetAll = &gray->GameObject();
    }
    // The template is only a source for copies; left visible it would stand on the screen as a
    // quest row of its own.
    ShowObj(_goMissionTemplate, false);
    ShowObj(_btnGetAll, false);
}

// The handlers capture this, so OnHide has to run before the core goes away. They are registered
// before the first fill, and the type is stored before InitFundMission because the queries to the
// fund manager are made with it.
void FundCore::OnShow(int32_t type) {
    CEventManager::RegEventHandler<CEvent::TaskUpdate>(owner_, [this](const EventSender&, const CEvent::TaskUpdate&) {
        // A task update changes quest states but not the set of rows, so the totals are recomputed
        // and the existing rows refresh themselves without a rebuild.
        SetCurMissionInfo();
        for (const auto& row : _listItem) {
            if (UIFundMissionItem* item = row.get()) {
                item->UpdateState();
            }
        }
    });
    CEventManager::RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        owner_, [this](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess&) {
            // The rows are shown again through Show after a purchase, then the price side gives
            // way to the claim-all.
            InitMissionView();
            SetCurMissionInfo();
        });
    _curFundType = type;
    RedDotMgr::Instance()->ClickRedDot(ActivityFundMgr::kFundFunc);
    InitFundMission();
}

void FundCore::OnHide() { CEventManager::UnregEventHandler(owner_); }

void FundCore::InitFundMission() {
    const std::vector<TaskItemPtr>* missions = ActivityFundMgr::Instance()->GetMission(_curFundType);
    // Takes a copy of the list, so later refreshes work on the quests as they were at this call. A
    // null list becomes an empty one, which hides the rows left from an earlier fill.
    _allMission = missions ? *missions : std::vector<TaskItemPtr>();
    InitMissionView();
    SetCurMissionInfo();
}

// Reuses the row objects between fills: all are hidden first, then one is shown per quest. With
// five rows from an earlier fund and three quests now, rows 0 to 2 are filled and rows 3 and 4
// stay hidden.
void FundCore::InitMissionView() {
    for (const auto& row : _listItem) {
        if (UIFundMissionItem* item = row.get()) {
            item->GameObject().SetActive(false);
        }
    }
    eng::SceneObject* tmpl = _goMissionTemplate.get();
    eng::SceneObject* parent = _missionContent.get();
    for (size_t i = 0; i < _allMission.size(); ++i) {
        UIFundMissionItem* item = i < _listItem.size() ? _listItem[i].get() : nullptr;
        // A copy is made only where no row exists yet for this index, and only if both the
        // template and the content were bound.
        if (!item && tmpl && parent) {
            eng::SceneObject* copy = eng::Instantiate(*tmpl, &parent->transform());
            item = copy ? copy->GetComponent<UIFundMissionItem>() : nullptr;
            if (item) {
                _listItem.emplace_back(item);
            }
        }
        if (!item) {
            continue;
        }
        // The copy comes from a hidden template and a reused row was hidden above, so either kind
        // has to be switched on here.
        item->GameObject().SetActive(true);
        item->Show(_allMission[i], _curFundType);
    }
}

// Reads the bought state and the shop row afresh, then updates the side of the screen that
// applies. The amount and the price are written only while the fund is unbought; after that the
// claim-all carries the information.
void FundCore::SetCurMissionInfo() {
    ActivityFundMgr* fund = ActivityFundMgr::Instance();
    _isBought = fund->IsBought(_curFundType);
    _shopInfo = fund->ShopInfo(_curFundType);
    SetName();
    const int64_t n = UnGetRewardNum();
    if (_isBought) {
        ShowObj(_btnGetAll, true);
        if (GrayGraphics* gray = _grayAllGet.get()) {
            // With nothing to claim the button stays visible but grey; a sum of 1 or more gives it
            // its colour back.
            gray->SetGray(n < 1);
        }
    } else {
        if (ResItem* cost = _comCost.get(); cost && _shopInfo) {
            cost->SetData(_shopInfo->cost, true);
        }
        if (eng::Text* info = _txtGetInfo.get()) {
            info->GameObject().SetActive(n > 0);
        }
        if (eng::Text* num = _txtResNum.get()) {
            // The amount sits inside "goResInfo", so hiding its parent hides the whole box when
            // nothing is claimable, not just the number.
            if (eng::Transform* parent = num->transform().parent()) {
                parent->GameObject().SetActive(n > 0);
            }
            num->SetText(std::to_string(n));
        }
    }
    // Comes after _isBought has been refreshed above, since SetBought reads only that field.
    SetBought();
}

void FundCore::SetName() {
    eng::Text* name = _txtRewardName.get();
    if (name) {
        // Cleared first, so that an early return below cannot leave the name of a previous fund
        // standing.
        name->SetText(std::string());
    }
    if (_allMission.empty() || !_allMission.back()) {
        return;
    }
    // The last award of the last quest names the payout for the whole fund; UnGetRewardNum
    // likewise counts the last award of a quest.
    const std::shared_ptr<const JCQuestData> cfg = TaskMgr::Instance()->GetTaskConfigData(_allMission.back()->id);
    if (!cfg || cfg->awards.empty() || !name) {
        return;
    }
    JCItemData payout = cfg->awards.back();
    name->SetText(payout.BigType() == EType::TYPE_CREDIT ? Localization::GetText("resource_type60") : payout.Name());
}

// Adds up the last award of each quest that is in the completed state. With last awards of 100 and
// 200 on completed quests and 500 on one still running, the result is 300. Null quests, missing
// configs and empty award lists add nothing.
int64_t FundCore::UnGetRewardNum() const {
    int64_t sum = 0;
    for (const TaskItemPtr& task : _allMission) {
        if (!task || task->CurState() != static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED)) {
            continue;
        }
        const std::shared_ptr<const JCQuestData> cfg = TaskMgr::Instance()->GetTaskConfigData(task->id);
        if (cfg && !cfg->awards.empty()) {
            sum += cfg->awards.back().number;
        }
    }
    return sum;
}

void FundCore::SetBought() {
    ShowObj(_goBuyTip, _isBought);
    ShowObj(_goBuyInfo, !_isBought);
}

void FundCore::ConfirmBuy(const JCShopData& shop, int32_t type) {
    JCItemData cost = shop.cost;
    DialogsPort::Current()->Open2(
        Localization::GetText("tip"),
        Localization::GetText("limit_purchase_tip12", cost.number, cost.Name(), Localization::GetText(shop.desc)),
        Localization::GetText("btn_ok"), Localization::GetText("btn_cancel"), [type](int32_t button) {
            if (button == DialogsPort::Button1) {
                ActivityFundMgr::Instance()->ReqBuy(type);
            }
        });
}

// The checks run in order: no shop row does nothing, a bought fund shows a message, too small a
// balance leads to the recharge prompt, and only then does the confirmation open.
void FundCore::OnClickBuy() {
    if (!_shopInfo) {
        return;
    }
    if (_isBought) {
        DialogsPort::Current()->ShowMessage(Localization::GetText("nationalday_act_text_45"),
                                            static_cast<int32_t>(EMessageTipsStyle::ERROR));
        return;
    }
    if (!BagMgrPort::Current()->CheckResEnough(&_shopInfo->cost)) {
        // Copied to a local so that the callback holds the number itself and not the core. That
        // callback sends the purchase directly, without passing through ConfirmBuy.
        const int32_t type = _curFundType;
        Global::ShowPayRec(&_shopInfo->cost, false, [type] { ActivityFundMgr::Instance()->ReqBuy(type); });
        return;
    }
    ConfirmBuy(*_shopInfo, _curFundType);
}

void FundCore::OnClickGetAll() {
    // Greying is only a look as far as this code goes, so the sum is checked again here; a press
    // with nothing to claim sends no request. One request covers the task group of the fund.
    if (UnGetRewardNum() > 0) {
        TaskMgr::Instance()->ReqReceiveQuestsReward(ActivityFundMgr::Instance()->GetTaskGroup(_curFundType), nullptr);
    }
}

}  // namespace wendle
