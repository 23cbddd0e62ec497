// The hero packs page: its widgets, the packs and prices, the bundle, the task claim, the hero choice and the reset.
#include "activities/ui/heroes/UIActHeroPacksStore.h"

#include <string>
#include <utility>

#include "app/Global.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "config/ConfigHelper.h"
#include "config/items/CItemData.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.gen.h"
#include "events/CEventManager.h"
#include "net/messages/SocialMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/StoreMgr.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UIHeroPacksStoreItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using widget_show::SetText;

template <class R>
void Show(const eng::Ref<R>& r, bool on) {
    if (R* w = r.get()) {
        w->GameObject().SetActive(on);
    }
}

void ShowIcon(eng::Image* image, JCItemData& item) {
    if (!image) {
        return;
    }
    if (const std::shared_ptr<CItemData> data = item.GetItemData()) {
        ImageRefHelperExt::SetSpriteDynamic(image, data->Icon(), data->IconRoot());
    }
}

/// A button made clickable or inert, greyed when inert.
void SetUsable(eng::Button* button, GrayGraphics* gray, bool usable) {
    if (button) {
        button->SetInteractable(usable);
    }
    if (gray) {
        gray->SetGray(!usable);
    }
}

/// The current task of the hero packs' first task group, or null.
TaskItemPtr PacksTask() {
    TaskGroupList* groups = TaskMgr::Instance()->GetTaskListGroupData(static_cast<int32_t>(EGroupIDType::PacksHero));
    if (!groups || groups->empty() || !groups->front()) {
        return nullptr;
    }
    return groups->front()->CurShowTask();
}

}  // namespace

UIActHeroPacksStore::UIActHeroPacksStore()
    : _packs{static_cast<int32_t>(EStoreGroupType::HeroPacks1), static_cast<int32_t>(EStoreGroupType::HeroPacks2),
             static_cast<int32_t>(EStoreGroupType::HeroPacks3)} {}

std::vector<eng::WidgetRow> UIActHeroPacksStore::Widgets() {
    using K = eng::WidgetKind;
    std::vector<eng::WidgetRow> w = {{"goLayout", K::Go, {}},
                                     {"imgHeroPreview", K::Img, {}},
                                     {"txtHeroName", K::Txt, {}},
                                     {"btnChange", K::Btn, {}},
                                     {"btnTask", K::Btn, {}, {"GrayGraphics"}},
                                     {"txtTimer", K::Txt, {}},
                                     {"btnSale", K::Btn, {}, {"GrayGraphics"}},
                                     {"txtSalePrice", K::Txt, {}},
                                     {"imgSaleIcon", K::Img, {}},
                                     {"txtOriPrice", K::Txt, {}},
                                     {"imgOriIcon", K::Img, {}}};
    for (const char* card : {"goLayout/pack0", "goLayout/pack1", "goLayout/pack2"}) {
        for (eng::WidgetRow& s : UIHeroPacksStoreItem::Widgets(card)) {
            w.push_back(std::move(s));
        }
    }
    return w;
}

void UIActHeroPacksStore::RegisterClass() {
    (void)UIHeroPacksStoreItem::Shipped();
    DialogRegistry::Register<UIActHeroPacksStore, UIAttach>(kResKey, true, Widgets());
}

void UIActHeroPacksStore::Awake() {
    UILink* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _goLayout = link->Get("goLayout");
    _imgHeroPreview = link->Get<eng::Image>("imgHeroPreview");
    _txtHeroName = link->Get<eng::Text>("txtHeroName");
    _btnTask = link->Get<eng::Button>("btnTask");
    _grayTask = link->Get<GrayGraphics>("btnTask");
    _txtTimer = link->Get<eng::Text>("txtTimer");
    _btnSale = link->Get<eng::Button>("btnSale");
    _graySale = link->Get<GrayGraphics>("btnSale");
    _txtSalePrice = link->Get<eng::Text>("txtSalePrice");
    _imgSaleIcon = link->Get<eng::Image>("imgSaleIcon");
    _txtOriPrice = link->Get<eng::Text>("txtOriPrice");
    _imgOriIcon = link->Get<eng::Image>("imgOriIcon");
    link->AddClickEvent("btnChange", [this] { OnClickChange(); });
    link->AddClickEvent("btnSale", [this] { OnClickSale(); });
    link->AddClickEvent("btnTask", [this] { OnClickTask(); });
    InitPacks();
}

void UIActHeroPacksStore::InitPacks() {
    eng::SceneObject* layout = _goLayout.get();
    if (!layout) {
        return;
    }
    eng::Transform& t = layout->transform();
    // Every child counts towards the index, so the cards must be the layout's first children, in group order.
    for (size_t i = 0; i < t.ChildCount() && i < _packs.size(); ++i) {
        eng::Transform* child = t.GetChild(i);
        if (UIHeroPacksStoreItem* card = child ? child->GameObject().GetComponent<UIHeroPacksStoreItem>() : nullptr) {
            _packsDic[_packs[i]] = card;
        }
    }
}

void UIActHeroPacksStore::OnEnable() {
    RegEventHandler<CEvent::PackPurchaseSuccess>(
        [this](const EventSender&, const CEvent::PackPurchaseSuccess&) { OnPurchaseSuccess(); });
    RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        [this](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess&) { OnPurchaseSuccess(); });
    RegEventHandler<CEvent::UpdateHeroPreview>(
        [this](const EventSender&, const CEvent::UpdateHeroPreview&) { UpdateUI(); });
    RegEventHandler<CEvent::TaskUpdate>([this](const EventSender&, const CEvent::TaskUpdate&) { UpdateTask(); });
    InitConfig();
    UpdateUI();
    UpdateTask();
    CancelInvoke(&UIActHeroPacksStore::OnTimer);
    OnTimer();
    InvokeRepeating(&UIActHeroPacksStore::OnTimer, kTimerStep, kTimerStep);
}

void UIActHeroPacksStore::OnDisable() {
    CEventManager::UnregEventHandler(this);
    CancelInvoke(&UIActHeroPacksStore::OnTimer);
    CancelInvoke(&UIActHeroPacksStore::ShowRewardTip);
}

void UIActHeroPacksStore::OnDestroy() {
    *alive_ = false;
    UIAttach::OnDestroy();
}

void UIActHeroPacksStore::InitConfig() {
    const std::shared_ptr<JCNormalData> normal = ConfigHelper::CfgNormalData();
    if (normal && !normal->shopherogiftcost.empty()) {
        _salePrice = normal->shopherogiftcost.front();
        hasSalePrice_ = true;
    }
}

void UIActHeroPacksStore::SetSaleShown(bool shown) {
    Show(_btnSale, shown);
    Show(_txtSalePrice, shown);
    Show(_imgSaleIcon, shown);
}

void UIActHeroPacksStore::UpdateUI() {
    StoreMgr* store = StoreMgr::Instance();
    // The cost amounts are 64-bit: three large prices must not wrap the sum.
    int64_t total = 0;
    bool saleOk = true;
    for (const auto& [group, ref] : _packsDic) {
        const std::shared_ptr<JCShopData> row = store->GetPacksConfig(group);
        UIHeroPacksStoreItem* card = ref.get();
        if (card) {
            card->SetConfig(row);
        }
        if (!row) {
            return;
        }
        total += row->cost.number;
        const std::shared_ptr<CJsonVar> var = store->GetGroupShopVar(row->group);
        if ((var ? var->value : 0) >= row->GroupQuotaNumber()) {
            saleOk = false;
        }
    }
    const int32_t hero = store->GetChoiceHeroID();
    if (hero > 0) {
        const std::string id = std::to_string(hero);
        ImageRefHelperExt::SetSpriteDynamic(_imgHeroPreview.get(), "hero" + id, kHeroRoot, false);
        SetText(_txtHeroName, Localization::GetText("unit" + id + "_name"));
    }
    ShowIcon(_imgOriIcon.get(), _salePrice);
    SetText(_txtOriPrice, std::to_string(total));
    // Without a sale price there is no bundle to offer: its part stays hidden and its button inert.
    SetSaleShown(hasSalePrice_);
    if (!hasSalePrice_) {
        SetUsable(_btnSale.get(), _graySale.get(), false);
        return;
    }
    ShowIcon(_imgSaleIcon.get(), _salePrice);
    SetText(_txtSalePrice, std::to_string(_salePrice.number));
    SetUsable(_btnSale.get(), _graySale.get(), saleOk);
}

void UIActHeroPacksStore::UpdateTask() {
    TaskGroupList* groups = TaskMgr::Instance()->GetTaskListGroupData(static_cast<int32_t>(EGroupIDType::PacksHero));
    if (!groups || groups->empty()) {
        return;
    }
    const TaskItemPtr task = PacksTask();
    SetUsable(_btnTask.get(), _grayTask.get(),
              task && task->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED));
}

void UIActHeroPacksStore::OnClickTask() {
    const TaskItemPtr task = PacksTask();
    if (!task || task->CurState() != static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED)) {
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    TaskMgr::Instance()->ReqReceiveQuestReward(
        task->id,
        [this, alive](const std::shared_ptr<CSTcpMsg>& msg) {
            if (const auto a = alive.lock(); a && *a) {
                OnTaskCallBack(msg);
            }
        },
        false);
}

void UIActHeroPacksStore::OnTaskCallBack(const std::shared_ptr<CSTcpMsg>& msg) {
    const auto rsp = msg ? msg->RspAs<MsgRspReceiveQuestReward>() : nullptr;
    if (!rsp || rsp->code != 0 || !rsp->data) {
        return;
    }
    _cacheReward = rsp->data->rewards;
    CancelInvoke(&UIActHeroPacksStore::ShowRewardTip);
    Invoke(&UIActHeroPacksStore::ShowRewardTip, kRewardTipDelay);
}

void UIActHeroPacksStore::ShowRewardTip() { UIPopupTips::ShowRewardText(&_cacheReward, 0, {}); }

void UIActHeroPacksStore::OnClickSale() {
    if (!hasSalePrice_) {
        return;
    }
    JCItemData need = _salePrice;
    if (!BagMgrPort::Current()->CheckResEnough(&need)) {
        Global::ShowPayRec(&need, false, nullptr);
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    DialogsPort::Current()->Open1(Localization::GetText("limit_purchase_tip4"),
                                  Localization::GetText("store_text_22", need.number), Localization::GetText("btn_ok"),
                                  [alive](int32_t button) {
                                      if (button == DialogsPort::Button1 && !alive.expired() && *alive.lock()) {
                                          StoreMgr::Instance()->ReqPackPurchase();
                                      }
                                  });
}

void UIActHeroPacksStore::OnClickChange() {
    DialogContext ctx;
    ctx.customContex = kPackChoice;
    DialogsPort::Current()->OpenUI(kChoiceDialog, &ctx, true);
}

void UIActHeroPacksStore::OnTimer() {
    const int32_t r = Utility::ToNextDay();
    if (r <= 1) {
        UpdateUI();
    }
    SetText(_txtTimer, Utility::ToDHM(r) + Localization::GetText("store_text_11"));
}

void UIActHeroPacksStore::OnPurchaseSuccess() {
    UIPopupTips::Show(Localization::GetText("continue_purchase_buy_success"));
    UpdateUI();
}

}  // namespace wendle
