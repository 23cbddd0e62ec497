// The alliance bandit event's main screen.
#include "battle/ui/modes/UIBanditDialog.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "activities/ActivityMgr.h"
#include "alliance/AllianceMgr.h"
#include "app/Global.h"
#include "base/BagMgr.h"
#include "battle/ui/modes/UIBanditCommon.h"
#include "battle/ui/modes/UIBanditItem.h"
#include "config/tables/JCShop.gen.h"
#include "config/tables/JCStageLevel.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "guide/FunctionMgr.h"
#include "net/records/AllianceRecords.gen.h"
#include "player/items/PropMgr.h"
#include "player/PlayerInfo.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UINoticeDialog.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/BanditRewardData.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Joins three sources on one screen: the alliance's bandit records feed the list, the player's
// token counts feed the tabs, and a shop row feeds the chest's sale. Showing the screen subscribes
// to events, redraws everything and starts a one-second timer; hiding it ends the subscriptions
// and the timer. A redraw empties the list and sends a request, and the list is filled again when
// an alliance notice of the bandit type arrives, so subscribing comes before redrawing. A tab
// press only stores an index, which the summon press later turns into a token, its config row and
// a second dialog.
constexpr const char* kRow = "UIBanditItem";  ///< the bandit row template
constexpr const char* kBuy = "btnBuy";        ///< buys the chest
constexpr const char* kTabs = "goTab";        ///< the token tabs' row
constexpr const char* kTab = "btnIcon";       ///< the token tab template

constexpr eng::Color kRed{1, 0, 0, 1};
constexpr eng::Color kWhite{1, 1, 1, 1};

// Initialising this constant runs the registration at program start, so no other code has to call
// it. The value is never read, hence the attribute.
[[maybe_unused]] const bool kRegistered = [] {
    UIBanditDialog::RegisterClass();
    return true;
}();

int64_t SelfId() { return SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId(); }

using widget_show::SetShown;

// Finds the picture on the component's own object, not on a child. An unbound widget or an object
// without a picture gives null.
eng::Image* ImageOf(eng::Component* c) { return c ? c->GameObject().GetComponent<eng::Image>() : nullptr; }

// Looks up a named child of the component's object and then a component on it. Each step may fail,
// and then the result is null, so callers test it or pass it on as it is.
template <class T>
T* ChildOf(eng::Component* c, const char* name) {
    eng::SceneObject* o = c ? c->GameObject().FindChild(name) : nullptr;
    return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

// The dialog's widgets, each named once: the ways out and the rules, the hidden bandit row template with its mark,
// the summon, the chest's purchase with its label, price and name, the title, the token tabs' parent with its hidden
// tab template, and the bandit list.
const BindTable<UIBanditDialog>& UIBanditDialog::Bindings() {
    using U = UIBanditDialog;
    // Built on the first call and kept for the program's life, which is what makes returning a
    // reference valid. Names that also appear in the layout hints come from the shared constants,
    // so a rename reaches both tables.
    static const BindTable<U> table{
        Bind::OnClick("btnClose", &U::CloseAbsolute),
        Bind::OnClick("btnReturn", &U::Back),
        Bind::OnClick("btnInfo", &U::OnClickInfo),
        Bind::Part(kRow, &U::_banditItem),
        Bind::Button("btnTake", &U::_btnTake, &U::OnClickTake),
        Bind::Button(kBuy, &U::_btnBuy, &U::OnClickBuy),
        Bind::OnClick("btnChest", &U::OnClickChest),
        Bind::Text("txtTitle", &U::_txtTitle),
        Bind::Text("txtBuy", &U::_txtBuy),
        Bind::Text("txtTip3", &U::_txtTip3),
        Bind::Image("imgGold", &U::_imgGold),
        Bind::Text("txtGoldCount", &U::_txtGoldCount),
        Bind::Text("txtChest", &U::_txtChest),
        Bind::Object(kTabs, &U::_goTab),
        Bind::Button(kTab, &U::_btnIcon),
        Bind::Part("svfScrollView", &U::_svfScrollView),
    };
    return table;
}

// How the widgets are laid out: the bandit row saved hidden, its mark template carrying the cross the row shows over a
// lost hit point; the greyable buy button; the token tabs side by side, their template saved hidden with its icon,
// count and light.
const LayoutHintTable& UIBanditDialog::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        const std::string hat = std::string(kRow) + "/imgHat";
        const std::string tab = kTab;
        eng::WidgetRow row = HiddenHint(kRow);
        // The row's mark field is given as a path, here "UIBanditItem/imgHat", and the same string
        // names the mark's own hint below. The two must stay equal for the field to find its
        // widget.
        row.values = {{"_imgHat", eng::LayoutValue::String(hat)}};
        eng::WidgetRow buy = HintWithParts(kBuy, {"GrayGraphics"});
        eng::WidgetRow tabs = HintWithParts(kTabs, {"HorizontalLayoutGroup"});
        eng::WidgetRow tabRow = HiddenHint(kTab);
        return LayoutHintTable{
            std::move(row),
            eng::WidgetRow{hat, K::Img, {}},
            eng::WidgetRow{hat + "/imgX", K::Img, {}},
            std::move(buy),
            std::move(tabs),
            std::move(tabRow),
            eng::WidgetRow{tab + "/imgIcon", K::Img, {}},
            eng::WidgetRow{tab + "/txtIconCount", K::Txt, {}},
            eng::WidgetRow{tab + "/imgLight", K::Img, {}},
        };
    }();
    return hints;
}

void UIBanditDialog::RegisterClass() {
    RegisterBoundWithHints<UIBanditDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIBanditDialog::Awake() {
    CGameUI::Awake();
    // Without a UILink on the object the title and the templates are left as the layout has them.
    if (!GameObject().GetComponent<UILink>()) {
        return;
    }
    if (_txtTitle) {
        _txtTitle->SetText(Localization::GetText("bandit_title"));
        SetShown(_txtTitle.get(), true);
    }
    // The templates are patterns for the rows and tabs, never shown themselves.
    SetShown(_banditItem.get(), false);
    SetShown(_btnIcon.get(), false);
}

void UIBanditDialog::OnUIEnable() {
    CGameUI::OnUIEnable();
    // A show of the shown dialog runs this again: one subscription each, not two.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::AllianceNtf>([this](const EventSender&, const CEvent::AllianceNtf& e) {
        // Alliance notices of other types pass by. A bandit notice may add or remove the player's
        // own bandit, so the summon button's picture is renewed together with the list.
        if (e.type == CEvent::AllianceNtf::eType::Bandit) {
            UpdateScrollView();
            CheckTake();
        }
    });
    RegEventHandler<CEvent::BuildBanditSuccess>(
        [this](const EventSender&, const CEvent::BuildBanditSuccess&) { UpdateTokenCount(); });
    // Kept as the event's design has it: any purchase counts, whatever goods it bought.
    RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        [this](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess&) {
            UIPopupTips::ShowLocalized("continue_purchase_buy_success");
            CheckShopButton();
        });
    // Comes after the subscriptions because it sends the bandit request, and the list is filled
    // from the notice handler above.
    RefreshContent();
    RedDotMgr::Instance()->ClickRedDot(kBanditFunc);
}

void UIBanditDialog::OnUIDisable() {
    // The handlers and the timer both call into this dialog, so both end when it is hidden. The
    // next show sets them up again.
    CEventManager::UnregEventHandler(this);
    CancelInvoke(&UIBanditDialog::OnTimer);
}

void UIBanditDialog::RefreshContent() {
    // The tabs are rebuilt below with none selected, so the stored choice goes too. Until a tab is
    // pressed, the summon button answers with "bandit_tips1".
    _indexClicking = -1;
    if (_txtChest) {
        _txtChest->SetText(Localization::GetText("props17001_name"));
    }
    // The held records and the list's items are cleared together, so a new show doesn't display
    // the bandits of the last one while the request is under way.
    shown_.clear();
    if (ScrollViewFiller* svf = _svfScrollView.get()) {
        svf->SetTemplate(_banditItem ? &_banditItem->GameObject() : nullptr);
        svf->SetItemsParams(nullptr);
        svf->RefreshItems(false);
    }
    InitTab();
    AllianceMgr::Instance()->ReqGetBandits();
    CheckShopButton();
    // A refresh can run while the timer of an earlier one is still going. Cancelling first keeps a
    // single timer, where a second one would update each row twice a second.
    CancelInvoke(&UIBanditDialog::OnTimer);
    OnTimer();
    InvokeRepeating(&UIBanditDialog::OnTimer, 1, 1);
}

// Replaces the whole set of tabs instead of reusing it, so repeated calls don't pile up clones.
// Without the template or the parent the list of tabs stays empty, and the token count and tab
// loops then do nothing.
void UIBanditDialog::InitTab() {
    for (auto& tab : _btnTabList) {
        if (tab) {
            eng::Destroy(&tab->GameObject());
        }
    }
    _btnTabList.clear();
    if (_btnIcon && _goTab) {
        const bool chinese = Localization::Instance()->CurrentLanguage() == "Chinese";
        // UpdateTokenCount and OnClickTab match a tab to its token by position alone, so tabs are
        // added in the order of the token list.
        for (size_t i = 0; i < _tokenList.size(); ++i) {
            eng::SceneObject* copy = eng::Instantiate(_btnIcon->GameObject(), &_goTab->transform());
            auto* tab = copy ? copy->GetComponent<eng::Button>() : nullptr;
            if (!tab) {
                continue;
            }
            copy->SetName("btnIcon" + std::to_string(i));  // one name per tab, so each can be pressed by name
            // The template is hidden and its clone starts out the same way, so it has to be
            // switched on.
            copy->SetActive(true);
            _btnTabList.emplace_back(tab);
            // The listener runs long after the loop has ended, so it captures its own copy of the
            // index.
            const auto index = static_cast<int32_t>(i);
            tab->onClick.AddListener([this, index] { OnClickTab(index); });
            // Token 17101 gives "bandit_prop_17101" in Chinese and "bandit_prop_17101_EN" in any
            // other language.
            const std::string sprite =
                "bandit_prop_" + std::to_string(_tokenList[i]) + (chinese ? std::string() : std::string("_EN"));
            ImageRefHelperExt::SetSpriteDynamic(ChildOf<eng::Image>(tab, "imgIcon"), sprite, bandit_ui::kBanditAtlas);
        }
    }
    if (_goTab) {
        // Places the new tabs within this call instead of waiting for the next layout pass.
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(widget_show::Rect(_goTab.get()));
    }
    UpdateTokenCount();
    CheckTake();
}

void UIBanditDialog::UpdateTokenCount() {
    // Bounded by both lists, since there may be fewer tabs than tokens. A token the player has
    // none of is shown as "x0".
    for (size_t i = 0; i < _btnTabList.size() && i < _tokenList.size(); ++i) {
        if (auto* count = ChildOf<eng::Text>(_btnTabList[i].get(), "txtIconCount")) {
            count->SetText("x" + std::to_string(PropMgr::Instance()->GetPropsCountById(_tokenList[i])));
        }
    }
}

// Selection works like a radio group. With i = 1, tab 1 is lit and stops taking presses, while
// tabs 0 and 2 go dark and can be pressed again. Nothing is requested here; OnClickTake reads the
// stored index.
void UIBanditDialog::OnClickTab(int32_t i) {
    _indexClicking = i;
    for (size_t t = 0; t < _btnTabList.size(); ++t) {
        eng::Button* tab = _btnTabList[t].get();
        if (!tab) {
            continue;
        }
        const bool selected = static_cast<int32_t>(t) == i;
        tab->SetInteractable(!selected);
        if (eng::SceneObject* light = tab->GameObject().FindChild("imgLight")) {
            light->SetActive(selected);
        }
    }
}

// Only reflects the state at the time of the call. OnClickTake asks SelfHasBandit again, so the
// answer to a press doesn't depend on how recent this picture is.
void UIBanditDialog::CheckTake() {
    eng::Image* img = ImageOf(_btnTake.get());
    if (bandit_ui::SelfHasBandit()) {
        // Kept as designed: the button only looks spent; a press still answers with its tip.
        ImageRefHelperExt::SetSpriteDynamic(img, "btn_03", bandit_ui::kCommonAtlas);
        return;
    }
    ImageRefHelperExt::SetSpriteDynamic(img, "btn_02", bandit_ui::kCommonAtlas);
    if (_btnTake) {
        _btnTake->SetInteractable(true);
    }
}

// Takes the list by value, so erasing and sorting leave the caller's list alone. Example as
// stage/expireTime: 2/50, 3/10, 2/90 becomes 2/90, 2/50, 3/10 by time, then 3/10, 2/90, 2/50 by
// stage. If the player built 2/50, the result is 2/50, 3/10, 2/90.
std::vector<std::shared_ptr<CJsonBandit>> UIBanditDialog::SortedBandits(std::vector<std::shared_ptr<CJsonBandit>> list,
                                                                        int64_t self) {
    // Sound form: stable sorts, so bandits of one stage keep one order (latest end first) on every run.
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    // The lesser key is sorted first. The stable sort by stage then keeps this time order among
    // bandits of equal stage; swapping the two sorts would make time the main key.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->expireTime > b->expireTime; });
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->stage > b->stage; });
    const auto own = std::find_if(list.begin(), list.end(), [self](const auto& b) { return b->builder == self; });
    if (own != list.end()) {
        // Rotating moves the own bandit to the front and shifts those before it back by one, so
        // their order survives, which a plain swap would not ensure. When it is already first,
        // nothing moves.
        std::rotate(list.begin(), own, own + 1);
    }
    return list;
}

void UIBanditDialog::UpdateScrollView() {
    // Keeping the shared pointers here means the records on display stay alive even if the
    // alliance's own list changes meanwhile.
    shown_ = SortedBandits(AllianceMgr::Instance()->GetAllianceBanditList(), SelfId());
    if (ScrollViewFiller* svf = _svfScrollView.get()) {
        svf->SetItemsParams(ScrollItemList(shown_));
        svf->RefreshItems(false);
    }
}

void UIBanditDialog::OnTimer() {
    if (ScrollViewFiller* svf = _svfScrollView.get()) {
        for (const ScrollFillView& view : svf->ActiveItems) {
            // Filling a row doesn't write its time text, so this tick is what keeps it current. A
            // view that isn't a bandit row is skipped.
            if (auto* row = view.As<UIBanditItem>()) {
                row->UpdateTime();
            }
        }
    }
}

// The checks run from the general to the particular and the first failure ends the press: an own
// bandit already standing, no tab chosen, none of the token held, no config row for the token. The
// first three tell the player with a tip, the last goes to the log.
void UIBanditDialog::OnClickTake() {
    if (bandit_ui::SelfHasBandit()) {
        UIPopupTips::ShowLocalized("bandit_tips23");
        return;
    }
    // This also guards the index into the token list below, since -1 stands for no selection.
    if (_indexClicking < 0 || _indexClicking >= static_cast<int32_t>(_tokenList.size())) {
        UIPopupTips::ShowLocalized("bandit_tips1");
        return;
    }
    const int32_t token = _tokenList[static_cast<size_t>(_indexClicking)];
    if (PropMgr::Instance()->GetPropsCountById(token) <= 0) {
        UIPopupTips::ShowLocalized("bandit_tips2");
        return;
    }
    const std::shared_ptr<const JCBanditData> config = AllianceMgr::Instance()->GetBanditConfigFromType(token);
    if (!config) {
        eng::Logger::Write(eng::LogType::Error, "GetBanditConfigFromType not found.");
        return;
    }
    // A record made up for the next dialog, not one the alliance holds. It carries the stage from
    // the config row and the player as builder, and the fields not set here keep their defaults.
    // Nothing is spent in this method.
    auto bandit = std::make_shared<CJsonBandit>();
    bandit->source = 0;
    bandit->stage = config->id;
    bandit->builder = SelfId();
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->OpenUI("UIBanditAttackDialog", std::make_shared<UIContex>(std::any(bandit)), false);
    }
}

// The activity decides first whether the button or the tip text shows, and the shop state may then
// override it. States 0, 1 and 2 keep that choice and set only the label, the grey look and
// whether the button can be pressed; any other state hides the button even while the activity is
// open.
void UIBanditDialog::CheckShopButton() {
    const bool onSale = ActivityMgr::Instance()->IsActivityOpen(kChestActivity);
    SetShown(_btnBuy.get(), onSale);
    SetShown(_txtTip3.get(), !onSale);
    StoreMgr& store = *StoreMgr::Instance();
    auto* gray = _btnBuy ? _btnBuy->GameObject().GetComponent<GrayGraphics>() : nullptr;
    switch (store.GetShopState(_shopID)) {
        case 0:
        case 2:
            if (_btnBuy) {
                _btnBuy->SetInteractable(true);
            }
            if (gray) {
                gray->SetGray(false);
            }
            if (_txtBuy) {
                _txtBuy->SetText(Localization::GetText("btn_buy"));
            }
            break;
        // The chest is already bought: the button keeps its place but is greyed and can't be
        // pressed. OnClickChest tests for the same state.
        case 1:
            if (_btnBuy) {
                _btnBuy->SetInteractable(false);
            }
            if (gray) {
                gray->SetGray(true);
            }
            if (_txtBuy) {
                _txtBuy->SetText(Localization::GetText("continue_purchase_already_buy"));
            }
            break;
        default:
            SetShown(_btnBuy.get(), false);
            SetShown(_txtTip3.get(), true);
            break;
    }
    // The price is drawn whatever the state was. Without a shop row its widgets keep what they
    // showed before.
    const std::shared_ptr<JCShopData> shop = store.GetAutoShopDataByID(_shopID);
    if (!shop) {
        return;
    }
    ImageRefHelperExt::SetSpriteFromReward(_imgGold.get(), shop->cost);
    if (_txtGoldCount) {
        _txtGoldCount->SetText(std::to_string(shop->cost.number));
        // White when the player can pay the cost, red when not. The colour is set on each call, so
        // a price that was red turns white again once the player has enough.
        _txtGoldCount->SetColor(BagMgr::Instance()->CheckResEnough(&shop->cost) ? kWhite : kRed);
    }
}

void UIBanditDialog::OnClickBuy() {
    const std::shared_ptr<JCShopData> shop = StoreMgr::Instance()->GetAutoShopDataByID(_shopID);
    // The player is asked to confirm only when the goods exist and the credit check passes.
    if (!shop || !Global::EnoughCredit(*shop)) {
        return;
    }
    JCItemData cost = shop->cost;
    const int32_t id = shop->id;
    // The answer comes after this method has returned, so the callback captures just the goods' id
    // and refers to no local. Any button other than the first leaves without a purchase. A success
    // comes back as the purchase event, whose handler calls CheckShopButton again.
    UIPopupDialog::Open1(Localization::GetText("limit_purchase_tip4"),
                         Localization::GetText("limit_purchase_tip12", cost.number, Util::GetRewardName(cost),
                                               Localization::GetText("props17001_name")),
                         Localization::GetText("btn_ok"), [id](EButtonType bt) {
                             if (bt == EButtonType::Button1) {
                                 StoreMgr::Instance()->ReqShopPurchase(id, EStoreBuyType::Unknown, 1);
                             }
                         });
}

void UIBanditDialog::OnClickChest() {
    // Once the chest is bought a press leads to the bag. In every other state it opens the reward
    // preview, including when the chest isn't on sale.
    if (StoreMgr::Instance()->GetShopState(_shopID) == 1) {
        FunctionMgr::Instance()->JumpFunc(kBagFunc);
        return;
    }
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->OpenUI("UIBanditRewardDialog", std::make_shared<UIContex>(std::any(BanditRewardData(false, 0))), true);
    }
}

void UIBanditDialog::OnClickInfo() {
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->OpenUI<UINoticeDialog>(std::make_shared<UIContex>(
            std::any(NoticeDialogData(Localization::GetText("bandit_title"), Localization::GetText("bandit_tips8")))));
    }
}

}  // namespace wendle
