// One month card: its layout fields, purchase, claim and refresh.
#include "activities/ui/monthcard/UIMonthCardItem.h"

#include <optional>
#include <string>
#include <utility>

#include "activities/ActivityMgr.h"
#include "activities/MonthlyMgr.h"
#include "activities/ui/monthcard/UIMonthCardAwardItem.h"
#include "app/Global.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/core/Delegate.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CMessageEvent.gen.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsgRsp.h"
#include "net/messages/ActivityMessages.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UIMonthCardItem;

// Drives one month card from MonthlyMgr, keyed throughout by MonthCardShopGroup. Awake wires the
// buttons and builds the reward icons once; Refresh then recomputes what is visible from the
// manager's current answers and keeps no state of its own. Buying runs through a balance check and
// a confirmation before the request, while claiming sends a request whose reply leads back to
// Refresh. Callbacks that may outlive the card hold a weak pointer to alive_ and test it before
// touching the card.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>(
        "UIMonthCardItem",
        {Int32<T>(
             "MonthCardShopGroup", [](const T& t) { return t.MonthCardShopGroup; },
             [](T& t, int32_t v) { t.MonthCardShopGroup = v; }),
         MemberObjectRef<&T::_goQuick>("_goQuick"),
         MemberComponentRef<UIMonthCardAwardItem, &T::_quickAwdItem>("_quickAwdItem", "UIMonthCardAwardItem"),
         MemberObjectRef<&T::_goDouble>("_goDouble"), MemberObjectRef<&T::_goDay>("_goDay"),
         MemberComponentRef<UIMonthCardAwardItem, &T::_dayAwdItem>("_dayAwdItem", "UIMonthCardAwardItem"),
         MemberComponentRef<eng::Button, &T::_btnBuy>("_btnBuy", "Button"),
         MemberComponentRef<eng::Text, &T::_txtFee>("_txtFee", "Text"),
         MemberComponentRef<eng::Button, &T::_btnGet>("_btnGet", "Button"),
         MemberComponentRef<eng::Button, &T::_btnGot>("_btnGot", "Button"), MemberObjectRef<&T::_goRemain>("_goRemain"),
         MemberComponentRef<eng::Text, &T::_txtRemainDay>("_txtRemainDay", "Text"),
         MemberObjectRef<&T::_goRedDot>("_goRedDot")});
}

// The initializer hands over RegisterFields during static initialization; the flag itself is never
// read.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetShown;

/// The template and its copies under the template's parent, one icon per reward, each showing its reward.
void MakeIcons(UIMonthCardAwardItem* tmpl, const std::vector<JCItemData>& rewards,
               std::vector<eng::Ref<UIMonthCardAwardItem>>& icons) {
    icons.clear();
    if (!tmpl) {
        return;
    }
    // The template serves as the first icon, so three rewards need only two copies.
    icons.emplace_back(tmpl);
    eng::SceneObject* holder = tmpl->GameObject().parent();
    eng::Transform* parent = holder ? &holder->transform() : nullptr;
    while (icons.size() < rewards.size()) {
        eng::SceneObject* copy = eng::Instantiate(tmpl->GameObject(), parent);
        UIMonthCardAwardItem* icon = copy ? copy->GetComponent<UIMonthCardAwardItem>() : nullptr;
        if (!icon) {
            // Without this exit a failed copy would loop forever, since the list would not grow;
            // the remaining rewards then go without an icon.
            break;
        }
        icons.emplace_back(icon);
    }
    // Filling starts after the copying is done, so copies are taken before this call puts a reward
    // into the template. Both bounds matter: there may be fewer icons than rewards, or a lone
    // template with no reward.
    for (size_t i = 0; i < icons.size() && i < rewards.size(); ++i) {
        icons[i]->SetData(rewards[i]);
    }
}

void Bind(const eng::Ref<eng::Button>& button, const eng::Delegate<void()>& action) {
    if (eng::Button* b = button.get()) {
        // Clearing first leaves exactly one action on the button, so a repeated bind cannot make
        // one click fire twice.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(action);
    }
}

}  // namespace

// Clears the flag before anything else, so a late top-up or claim callback does nothing, then
// drops event handlers that captured this card.
UIMonthCardItem::~UIMonthCardItem() {
    *alive_ = false;
    CEventManager::UnregEventHandler(this);
}

void UIMonthCardItem::Awake() {
    Bind(_btnBuy, eng::Delegate<void()>(this, &UIMonthCardItem::OnClickBuy));
    Bind(_btnGet, eng::Delegate<void()>(this, &UIMonthCardItem::OnClickGet));
    Bind(_btnGot, eng::Delegate<void()>(this, &UIMonthCardItem::OnClickGot));
    MonthlyMgr* mgr = MonthlyMgr::Instance();
    const std::optional<std::vector<JCItemData>> quick = mgr->GetQuickAwards(MonthCardShopGroup);
    // A missing list and an empty one are treated alike: the block is hidden and no icons are
    // made.
    const bool hasQuick = quick && !quick->empty();
    SetShown(_goQuick.get(), hasQuick);
    if (hasQuick) {
        MakeIcons(_quickAwdItem.get(), *quick, _qAwdItems);
    }
    const std::optional<std::vector<JCItemData>> day = mgr->GetDayAwards(MonthCardShopGroup);
    // Hidden by default and shown again below only when there are daily rewards and the doubling
    // activity is open. This is decided here alone; Refresh does not revisit it.
    SetShown(_goDouble.get(), false);
    const bool hasDay = day && !day->empty();
    SetShown(_goDay.get(), hasDay);
    if (hasDay) {
        MakeIcons(_dayAwdItem.get(), *day, _dAwdItems);
        SetShown(_goDouble.get(), ActivityMgr::Instance()->IsActivityOpen(kDoubleActivity));
    }
}

void UIMonthCardItem::OnEnable() {
    Refresh();
    // The handler captures the bare card, which is sound because OnDisable and the destructor both
    // unregister it by owner.
    CEventManager::RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        this, [this](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess&) { Refresh(); });
}

void UIMonthCardItem::OnDisable() { CEventManager::UnregEventHandler(this); }

// Picks the button from two answers, validity and today's claim. For example, a valid card already
// claimed today hides buy, get and the red dot and shows got; an invalid card with nothing to
// claim shows only buy.
void UIMonthCardItem::Refresh() {
    MonthlyMgr* mgr = MonthlyMgr::Instance();
    const bool valid = mgr->IsMonthCardValid(MonthCardShopGroup);
    SetShown(_btnBuy, !valid);
    if (!valid) {
        const std::shared_ptr<JCShopData> row = mgr->GetLocalConfig(MonthCardShopGroup);
        // With no shop row or a cost type of 0 the price text keeps its previous content.
        if (row && row->cost.type != 0) {
            Global::SetTextContent(_txtFee.get(), row->cost.BigType(), row->cost.number, true, "N0");
        }
    }
    const std::optional<std::vector<JCItemData>> quick = mgr->GetQuickAwards(MonthCardShopGroup);
    // Awake showed this block whenever rewards exist; here it also disappears once the card is
    // valid, as they come with the purchase.
    SetShown(_goQuick.get(), !valid && quick && !quick->empty());
    const bool claimable = mgr->CheckTodayCanGetAward(MonthCardShopGroup);
    SetShown(_btnGet, claimable);
    SetShown(_goRedDot.get(), claimable);
    SetShown(_btnGot, valid && !claimable);
    // The kMonthF card never shows its days left, even while valid.
    const bool remain = valid && MonthCardShopGroup != MonthlyMgr::kMonthF;
    SetShown(_goRemain.get(), remain);
    if (eng::Text* days = _txtRemainDay.get(); days && remain) {
        days->SetText(Localization::GetText("monthcardtips2", mgr->GetRemainDays(MonthCardShopGroup)));
    }
}

// Checks the balance before asking for confirmation. When resources fall short it offers a top-up,
// whose callback re-enters here through DoBuyAgain, so the balance is checked afresh and the
// player still has to confirm.
void UIMonthCardItem::OnClickBuy() {
    const std::shared_ptr<JCShopData> row = MonthlyMgr::Instance()->GetLocalConfig(MonthCardShopGroup);
    if (!row) {
        return;
    }
    const JCItemData cost = row->cost.Clone();
    if (!BagMgrPort::Current()->CheckResEnough(&cost)) {
        // The top-up callback can arrive after the card is destroyed; the weak pointer lets it
        // notice without keeping the flag alive.
        std::weak_ptr<bool> alive = alive_;
        Global::ShowPayRec(&cost, false, [this, alive] {
            if (const auto a = alive.lock(); a && *a) {
                DoBuyAgain(true);
            }
        });
        return;
    }
    const std::string content = Localization::GetText(
        "limit_purchase_tip12", cost.number, Localization::GetText("resource_type" + std::to_string(cost.type)),
        Localization::GetText(row->Title()));
    // Captured by value so that the confirmation needs nothing from the card and still works if
    // the card is gone by then.
    const int32_t kind = MonthCardShopGroup;
    DialogsPort::Current()->Open1("", content, Localization::GetText("btn_buy"), [kind](int32_t button) {
        if (button == DialogsPort::Button1) {
            MonthlyMgr::Instance()->ReqMonthly(kind);
        }
    });
}

void UIMonthCardItem::DoBuyAgain(bool bOk) {
    if (bOk) {
        OnClickBuy();
    }
}

void UIMonthCardItem::OnClickGet() {
    // Asks the manager again at click time, because the button reflects the last Refresh and may
    // be out of date.
    if (!MonthlyMgr::Instance()->CheckTodayCanGetAward(MonthCardShopGroup)) {
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    MonthlyMgr::Instance()->MsgReqGetMonthlyReward(MonthCardShopGroup,
                                                   [this, alive](const std::shared_ptr<CSTcpMsg>& msg) {
                                                       if (const auto a = alive.lock(); a && *a) {
                                                           OnGetRewardCallback(msg);
                                                       }
                                                   });
}

void UIMonthCardItem::OnGetRewardCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    const auto rsp = msg ? msg->RspAs<MsgRspGetMonthlyReward>() : nullptr;
    // A missing or mistyped reply, a nonzero code or absent data leaves the card as it was, with
    // the claim button still showing.
    if (!rsp || rsp->code != 0 || !rsp->data) {
        return;
    }
    UIPopupTips::ShowRewardText(&rsp->data->rewards);
    // Re-reads the manager so that the buttons and red dot follow its state after the claim.
    Refresh();
}

void UIMonthCardItem::OnClickGot() { UIPopupTips::ShowLocalized("bandit_tips17"); }

}  // namespace wendle
