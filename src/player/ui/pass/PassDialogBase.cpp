// What the pass dialogs share.
#include "player/ui/pass/PassDialogBase.h"

#include <algorithm>
#include <any>

#include "activities/PassPage.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/LayoutValue.h"
#include "engine/ui/Text.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UINoticeDialog.h"
#include "ui/framework/UINoticeTopDialog.h"
#include "ui/shared/ResItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

using pass_page::IsGray;
using pass_page::SetGray;

// Lays out, binds and drives the widgets the pass dialogs have in common, while virtual calls such
// as `ReadFigures` and `GetPassSellDataByLev` supply the data. The static tables describe the
// layout; `Awake` sets up the list and texts, `OnUIEnable` subscribes and fills, and `UpdateView`
// redraws from `_figures` and the level lines. A purchase runs through `Buy`, `OnBuyByCredits` and
// `BuyMsgSend`; a claim ends in `ReqReceivePassRewards`. The grey state of a button is shared
// between the two sides: a redraw sets it and the click handlers obey it.
bool Bought(const std::vector<bool>& isBuyList, size_t track) { return track < isBuyList.size() && isBuyList[track]; }

/// The first cost item of a sale row; null without one.
const JCItemData* CostOf(const PassDialogBase::SellRow& sell) {
    // The result points into the row's cost list, so it is good only while that row lives; callers
    // hold the `SellRow` as long as they use the cost.
    return sell && !sell->cost.empty() ? &sell->cost.front() : nullptr;
}

// The binding table and the layout hints both use these names, and the label paths are built on
// them ("btnBuy1/txtBuy1"), so a rename here moves all of them together.
constexpr const char* kBattle = "btnBattle";   ///< the battle button
constexpr const char* kList = "goScrollview";  ///< the level list
constexpr const char* kBuy1 = "btnBuy1";       ///< the two purchases
constexpr const char* kBuy2 = "btnBuy2";
constexpr const char* kClaimAll = "btnGetAward";  ///< claim all

}  // namespace

// The widgets every pass dialog binds, each named once: the title and background, the battle button and its label,
// the level, points and their picture, the time, the level list, the three tracks' headings, the two locks, the tip,
// the notice button, the two purchases with their labels and prices, and claim all with its label.
BindTable<PassDialogBase> PassDialogBase::CommonBindings(const Host& host) {
    using K = eng::WidgetKind;
    using B = PassDialogBase;
    // `Bind::Button` rows also fill a member, because those buttons are greyed or hidden later;
    // `Bind::OnClick` rows only route the click. The notice button is the one whose name comes
    // from the host.
    return BindTable<B>{
        Bind::Text("txtTitle", &B::_txtTitle),
        Bind::Image("imgBG", &B::_imgBG),
        Bind::OnClick("btnClose", &B::OnClickClose),
        Bind::OnClick(kBattle, &B::OnClickBattle),
        Bind::Text("txtLV", &B::_txtLV),
        Bind::Text("txtScore", &B::_txtScore),
        Bind::Text("txtScore1", &B::_txtScore1),
        Bind::Image("imgScore", &B::_imgScore),
        Bind::Text("txtTime", &B::_txtTime),
        Bind::Part(kList, &B::_goScrollview),
        Bind::Object("goSuo1", &B::_goSuo1),
        Bind::Object("goSuo2", &B::_goSuo2),
        Bind::Text("txtTip", &B::_txtTip),
        Bind::OnClick(eng::WidgetRow{host.noticeButton, K::Btn, {}}, &B::OnInfoBtnClick),
        Bind::Button(kBuy1, &B::_btnBuy1, &B::OnBuy1),
        Bind::Button(kBuy2, &B::_btnBuy2, &B::OnBuy2),
        Bind::Part("goResItem1", &B::_goResItem1),
        Bind::Part("goResItem2", &B::_goResItem2),
        Bind::Button(kClaimAll, &B::_btnGetAward, &B::OnGetAward),
    };
}

// How the widgets every pass dialog binds are laid out: the labels of the battle button, the level, the purchases and
// claim all, the three tracks' headings after the level list, and the purchases and claim all greyable.
LayoutHintTable PassDialogBase::PassHints(LayoutHintTable extra) {
    using K = eng::WidgetKind;
    // Copied into strings because the label paths below are made with `+`, which two plain
    // character pointers do not support.
    const std::string battle = kBattle;
    const std::string buy1 = kBuy1;
    const std::string buy2 = kBuy2;
    const std::string claimAll = kClaimAll;
    LayoutHintTable hints{
        HintFor(battle),
        {battle + "/txtBattle", K::Txt, {}},
        HintFor("txtLV"),
        {"txtDeslv", K::Txt, {}},
        HintFor(kList),
        {"goFree", K::Go, {}},
        {"goFree/txtFree", K::Txt, {}},
        {"goAdvanced", K::Go, {}},
        {"goAdvanced/txtAdvanced", K::Txt, {}},
        {"goLavish", K::Go, {}},
        {"goLavish/txtLavish", K::Txt, {}},
        GreyHint(buy1),
        {buy1 + "/txtBuy1", K::Txt, {}},
        GreyHint(buy2),
        {buy2 + "/txtBuy2", K::Txt, {}},
        GreyHint(claimAll),
        {claimAll + "/txtGetAward", K::Txt, {}},
    };
    Append(hints, std::move(extra));
    return hints;
}

// Maps the widget names that depend on the host to the member they fill. It returns a pointer to
// member, so no dialog instance is needed, and null for a name that is not one of them.
eng::Ref<eng::SceneObject> PassDialogBase::*PassDialogBase::HostRowMember(const Host& host, std::string_view name) {
    if (name == host.rowTemplate) {
        return &PassDialogBase::_goPassCommonInfoItem;
    }
    if (name == host.lastRow) {
        return &PassDialogBase::_goPassCommonInfoItemLast;
    }
    // Masks under the buttons are found below them once bound.
    if (host.buyLook != BuyLook::ButtonMask && name == "goMask1") {
        return &PassDialogBase::_goMask1;
    }
    if (host.buyLook != BuyLook::ButtonMask && name == "goMask2") {
        return &PassDialogBase::_goMask2;
    }
    return nullptr;
}

// Appends the row, its label, its reward template and three track cells with their grid and
// button. The names must match what `PassCommonInfoItem` and `PassCommonInfoItemCell` look up when
// they bind.
void PassDialogBase::AddCommonRow(std::vector<eng::WidgetRow>& out, const std::string& path, bool inactive) {
    using K = eng::WidgetKind;
    eng::WidgetRow row{path, K::Registered, "PassCommonInfoItem"};
    row.inactive = inactive;
    out.push_back(std::move(row));
    out.push_back({path + "/txtItemLV", K::Txt, {}});
    eng::WidgetRow templ{path + "/goAwardItem", K::Registered, "UINewBpCamignAwardItem"};
    // The template is there to be copied, so it stays hidden whatever `inactive` says about the
    // row itself.
    templ.inactive = true;
    out.push_back(std::move(templ));
    for (int32_t t = 0; t < 3; ++t) {
        const std::string cell = path + "/goPassCommonInfoItemCell" + std::to_string(t + 1);
        eng::WidgetRow widgetRow{cell, K::Registered, "PassCommonInfoItemCell"};
        // Names count from 1 but the track index from 0: "goPassCommonInfoItemCell1" carries index
        // 0, and that index is what its claim sends.
        widgetRow.values = {{"index", eng::LayoutValue::Number(t)}};
        out.push_back(std::move(widgetRow));
        out.push_back({cell + "/goGrid", K::Go, {}});
        out.push_back({cell + "/btnGetAward", K::Btn, {}});
    }
}

eng::WidgetRow PassDialogBase::CommonRowHead(const std::string& path) {
    return eng::WidgetRow{path, eng::WidgetKind::Registered, "PassCommonInfoItem"};
}

eng::WidgetRow PassDialogBase::OperationRowHead(const std::string& path) {
    return eng::WidgetRow{path, eng::WidgetKind::Registered, "OperationYRPassInfoItem"};
}

// Goes through `AddCommonRow`, so the hints describe the very widgets that a built row has.
LayoutHintTable PassDialogBase::CommonRowHints(const std::string& path, bool inactive) {
    std::vector<eng::WidgetRow> rows;
    AddCommonRow(rows, path, inactive);
    return PartHints(std::move(rows), path);
}

LayoutHintTable PassDialogBase::OperationRowHints(const std::string& path, bool inactive) {
    std::vector<eng::WidgetRow> rows;
    AddOperationRow(rows, path, inactive);
    return PartHints(std::move(rows), path);
}

// Unlike the common row, this one finds its parts through references written into the layout, so
// every path listed in `refLists` and `values` needs its own widget row below. Track names count
// from 0 here: "award0" to "award2".
void PassDialogBase::AddOperationRow(std::vector<eng::WidgetRow>& out, const std::string& path, bool inactive) {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    eng::WidgetRow row{path, K::Registered, "OperationYRPassInfoItem"};
    row.inactive = inactive;
    std::vector<std::string> cells;
    std::vector<std::string> buttons;
    for (int32_t t = 0; t < 3; ++t) {
        cells.push_back(path + "/award" + std::to_string(t));
        buttons.push_back(path + "/btnGet" + std::to_string(t));
    }
    // Both lists are in track order, and the row component uses one index for both, so entry `t`
    // of each must belong to the same track. The keys are the field names that
    // `OperationYRPassInfoItem` registers.
    row.refLists = {{"_AwardItemList", cells}, {"_btnGetAwardList", buttons}};
    row.values = {{"_txtItemLV", V::String(path + "/txtItemLV")},
                  {"_imgAtive", V::String(path + "/imgAtive")},
                  {"_imgProgress", V::String(path + "/imgProgress")}};
    out.push_back(std::move(row));
    out.push_back({path + "/txtItemLV", K::Txt, {}});
    out.push_back({path + "/imgAtive", K::Img, {}});
    out.push_back({path + "/imgProgress", K::Img, {}});
    for (size_t t = 0; t < cells.size(); ++t) {
        out.push_back({cells[t], K::Registered, "UINewBpCamignAwardItem"});
        out.push_back({buttons[t], K::Btn, {}});
    }
}

void PassDialogBase::Awake() {
    CGameUI::Awake();
    if (_host.buyLook == BuyLook::ButtonMask) {
        // Both masks are called "goMask", so each is looked up below its own button, which has to
        // be bound by then.
        _goMask1 = _btnBuy1 ? _btnBuy1->GameObject().FindChild("goMask") : nullptr;
        _goMask2 = _btnBuy2 ? _btnBuy2->GameObject().FindChild("goMask") : nullptr;
    }
    if (ScrollViewFiller* list = _goScrollview.get()) {
        // The list gets its template before its items, as it has nothing to build rows from
        // otherwise.
        list->SetTemplate(_goPassCommonInfoItem.get());
        list->SetItemsParams(ScrollItemList(_operationYRPassDataItemInfos));
    }
    InitializeText();
}

void PassDialogBase::InitializeText() {
    // Plain names are resolved through the `UILink`; in a dialog without one, only texts given by
    // path find their label.
    auto* link = GameObject().GetComponent<UILink>();
    for (const auto& [widget, key] : _host.texts) {
        const std::string_view name(widget);
        // A path names a label under another widget ("btnBuy1/goMask/txtDes"), which the name list cannot tell apart.
        eng::SceneObject* o = name.find('/') != std::string_view::npos ? GameObject().FindChild(name)
                              : link                                   ? link->Get(name)
                                                                       : nullptr;
        SetText(o ? o->GetComponent<eng::Text>() : nullptr, Localization::GetText(key));
    }
}

void PassDialogBase::OnUIEnable() {
    CGameUI::OnUIEnable();
    // Clears earlier registrations first, so enabling the dialog twice does not make it handle
    // each event twice.
    CEventManager::UnregEventHandler(this);
    Subscribe();
    SetInfo();
    SetUICommonDown();
}

// Takes down the handlers and pending invokes before the base class closes, the reverse of the
// order in `OnUIEnable`.
void PassDialogBase::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    CancelInvoke();
    CGameUI::OnUIDisable();
}

// Redraws everything that depends on the player's progress. The figures are read first because the
// list position, the top line and the purchase state below all use them.
void PassDialogBase::UpdateView() {
    _figures = ReadFigures();
    int32_t level = curSkipLv;
    const bool claimable = HaveCanGetAward(level);
    // `curSkipLv` moves only when there is something to claim; otherwise it keeps the last
    // claimable level found.
    if (claimable) {
        curSkipLv = level;
    }
    if (ScrollViewFiller* list = _goScrollview.get()) {
        list->SetItemsParams(ScrollItemList(_operationYRPassDataItemInfos));
        list->RefreshItems(false);
        // Level 1 sits at index 0: a pass at level 0 still shows the start of the list.
        _movedTo = std::max(0, (claimable ? curSkipLv : _figures.curLV) - 1);
        // The target is the claimable level if there is one, else the current level: a claim
        // waiting at level 12 moves the list to index 11, and with none at level 0 the `max` turns
        // -1 into 0.
        list->WidthMoveToIndex(_movedTo, kMoveSeconds);
        SetShown(list, true);
    }
    ShowLastRow(_goPassCommonInfoItemLast.get());
    SetUICommonTopInfo();
    ShowPurchaseState();
    // More than a look: `OnGetAward` ignores clicks while the button is grey, so this line also
    // decides whether claim all works.
    SetGray(_btnGetAward.get(), !claimable);
}

void PassDialogBase::ShowLastRow(eng::SceneObject* row) { pass_page::ShowLastRow(row, _operationYRPassDataItemInfos); }

void PassDialogBase::SetUICommonTopInfo() {
    SetText(_txtLV.get(), std::to_string(_figures.curLV));
    const int32_t most = _figures.showMaxScore;
    // Points beyond the level's need are capped, so 130 of 100 reads as 100 of 100 and the bar
    // stops at 1.
    const int32_t shown = std::min(_figures.curShowScore, most);
    SetText(_txtScore.get(), Localization::GetText(_host.scoreKey, shown, most));
    // A level without points to gather reads as an empty bar, not as a division by zero.
    float fill = most > 0 ? static_cast<float>(shown) / static_cast<float>(most) : 0.0F;
    // Comes before the last-level check, so the text for a finished pass has the final say on
    // `_txtScore`.
    SetScoreLines();
    // An empty list yields a null row. The conditional produces a temporary, and binding it to the
    // const reference keeps it alive to the end of the method.
    const Row& last = _operationYRPassDataItemInfos.empty() ? nullptr : _operationYRPassDataItemInfos.back();
    // Lines are expected in rising level order, so the last one is the top. With a last level of
    // 50, level 50 already shows the finished text and a full bar, whatever the points say.
    if (last && last->jCCampaignBattlePassData && _figures.curLV >= last->jCCampaignBattlePassData->level) {
        SetText(_txtScore.get(), Localization::GetText("base_uperr_fully"));
        fill = 1;
    }
    if (eng::Image* bar = _imgScore.get()) {
        bar->SetFillAmount(fill);
    }
}

// Works in two steps: the host's look decides what a bought track looks like, then a missing sale
// row hides the purchase altogether. The second step must stay last, since the first may have just
// shown the second button.
void PassDialogBase::ShowPurchaseState() {
    const std::vector<bool>& bought = _figures.isBuyList;
    // Entries 1 and 2 belong to the two purchases; a list too short for an entry counts as not
    // bought.
    const bool first = Bought(bought, 1);
    const bool second = Bought(bought, 2);
    auto* buy2 = _btnBuy2 ? &_btnBuy2->GameObject() : nullptr;
    switch (_host.buyLook) {
        case BuyLook::HideBought:
            SetShown(_btnBuy1.get(), !first);
            SetShown(_goSuo1.get(), !first);
            // Three entries mean the pass has a second purchase. With {true, true} the first
            // button is hidden as bought and the second is hidden because its track does not
            // exist.
            if (bought.size() > 2) {
                SetShown(buy2, true);
                SetGray(_btnBuy2.get(), second);
                SetShown(_goSuo2.get(), !second);
            } else {
                SetShown(buy2, false);
            }
            break;
        case BuyLook::GreyMask:
        case BuyLook::ButtonMask:
            SetGray(_btnBuy1.get(), first);
            SetShown(_goMask1.get(), first);
            SetShown(_goSuo1.get(), !first);
            // With `ButtonMask` the second purchase shows even when the list is short, and then
            // counts as not bought; with `GreyMask` it needs a third entry.
            if (_host.buyLook == BuyLook::ButtonMask || bought.size() > 2) {
                SetShown(buy2, true);
                SetGray(_btnBuy2.get(), second);
                SetShown(_goMask2.get(), second);
                SetShown(_goSuo2.get(), !second);
            } else {
                SetShown(buy2, false);
            }
            break;
    }
    // A track with no sale row cannot be bought: its button and price line go.
    if (!GetPassSellDataByLev(TYPELEV1)) {
        SetShown(_btnBuy1.get(), false);
        SetShown(_goResItem1.get(), false);
    }
    if (!GetPassSellDataByLev(TYPELEV2)) {
        SetShown(buy2, false);
        SetShown(_goResItem2.get(), false);
    }
}

// Fills the prices and the tip, which depend on the sale rows and not on progress, so it runs on
// enabling and not in `UpdateView`. The tip takes its points from the first purchase, or 0 without
// a sale row.
void PassDialogBase::SetUICommonDown() {
    const SellRow s1 = GetPassSellDataByLev(TYPELEV1);
    const SellRow s2 = GetPassSellDataByLev(TYPELEV2);
    pass_page::ShowPrice(CostOf(s1), _goResItem1.get());
    pass_page::ShowPrice(CostOf(s2), _goResItem2.get());
    SetText(_txtTip.get(), Localization::GetText(_host.tipKey, s1 ? s1->givepoint : 0));
}

void PassDialogBase::OnBuy1() { Buy(TYPELEV1, _btnBuy1); }

void PassDialogBase::OnBuy2() { Buy(TYPELEV2, _btnBuy2); }

void PassDialogBase::Buy(int32_t lev, const eng::Ref<eng::Button>& button) {
    // Grey means the track is already bought, as set by `ShowPurchaseState`, so the click ends
    // before any payment starts.
    if (IsGray(button.get())) {
        return;
    }
    // `_OnChargeBack` and `_OnChargeHighestBack`: the top-up calls back only when it succeeded.
    eng::Ref<PassDialogBase> self(this);
    // The callback may come after the dialog is gone, so it holds a `Ref` and checks it instead of
    // capturing `this`.
    pass_page::PayThen(CostOf(GetPassSellDataByLev(lev)), this, [self, lev] {
        if (PassDialogBase* dialog = self.get()) {
            dialog->OnBuyByCredits(lev);
        }
    });
}

void PassDialogBase::OnBuyByCredits(int32_t lev) {
    // Looks the sale row up again instead of carrying it through the top-up, and keeps it in a
    // local because `cost` points into it.
    const SellRow sell = GetPassSellDataByLev(lev);
    const JCItemData* cost = CostOf(sell);
    if (!cost) {
        return;
    }
    eng::Ref<PassDialogBase> self(this);
    // The confirmation waits for the player, so the dialog is checked once more before the
    // purchase is sent.
    pass_page::ConfirmPurchase(*cost, sell->id, PassName(), [self](int32_t id) {
        if (PassDialogBase* dialog = self.get()) {
            dialog->BuyMsgSend(id);
        }
    });
}

// The title label is the source of the name in the purchase prompt, so that text follows whatever
// the title shows; without a title the name is empty.
std::string PassDialogBase::PassName() const { return _txtTitle ? _txtTitle->text() : std::string(); }

void PassDialogBase::OnGetAward() {
    if (IsGray(_btnGetAward.get())) {
        return;
    }
    // Collects the rewards first, while the lines still show them as claimable; the request then
    // goes out with 0 for both levels, as no single row is meant.
    CheckCanGetAwardData();
    ReqReceivePassRewards(PassType(), 0, 0);
}

void PassDialogBase::CheckCanGetAwardData() {
    pass_page::CollectClaimable(_operationYRPassDataItemInfos, ClaimedRewards(), _host.firstItemOnly);
}

// Claims one track of one row. Nothing is collected here, because the row has already put its
// rewards into the claimed list before firing its event.
void PassDialogBase::OnClickGetPassAward(int32_t passLevel, int32_t rewardLevel) {
    ReqReceivePassRewards(PassType(), passLevel, rewardLevel);
}

// Picks the number a claim names the pass by. For a first sale row with type 3 and group 7 it is 3
// when the host claims by type and 7 otherwise; without a sale row the dialog's own fallback
// applies, which for a group pass is its group.
int32_t PassDialogBase::PassType() const {
    const SellRow s1 = GetPassSellDataByLev(TYPELEV1);
    if (!s1) {
        return FallbackPassType();
    }
    return _host.claimByType ? s1->type : s1->group;
}

void PassDialogBase::OnInfoBtnClick() {
    // Without a current UI manager the click does nothing.
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI<UINoticeTopDialog>(std::make_shared<UIContex>(std::any(
            NoticeDialogTopData(Localization::GetText(_host.noticeTitle), Localization::GetText(_host.noticeDesc)))));
    }
}

void PassDialogBase::OnClickClose() { Dispose(); }

}  // namespace wendle
