// The returning player's pass page.
#include "activities/ui/events/returning/UIRTPass.h"

#include <algorithm>
#include <string>
#include <utility>

#include "activities/BasePassMgr.h"
#include "activities/CurPassInfoData.h"
#include "activities/OperationYRPassDataItemInfo.h"
#include "activities/PassPage.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/PassTables.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UINoticeTopDialog.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/ResItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Runs a pass page that binds its widgets by name from a table instead of through registered
// fields. Awake finds the link and binds; OnShow subscribes, then SetInfo loads the pass data and
// rows, and UpdateView redraws the list, texts, locks and buttons from them. An UpdateUIPass event
// repeats the load and redraw. The grey state of the buttons is also control state: UpdateView
// sets it, and the claim and buy handlers ignore a greyed button.
constexpr const char* kLevelRow = "goPassCommonInfoItem";  ///< the level row template
constexpr const char* kBuy1 = "btnBuy1";                   ///< the greyable buttons
constexpr const char* kBuy2 = "btnBuy2";
constexpr const char* kGetAward = "btnGetAward";

using widget_show::SetShown;
using widget_show::SetText;

// The field list is empty because the widgets come from Bindings; the name is the one that Widgets
// gives to the page's own row.
void RegisterFields(eng::UiTypeTable& table) { table.Register<UIRTPass>("UIRTPass", {}); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// Adds the grey component when it is missing. The interactable flag is not set here, so the click
// handlers have to test the mark through Greyed.
void SetGrey(eng::Button* b, bool grey) {
    if (!b) {
        return;
    }
    GrayGraphics* g = b->GameObject().GetComponent<GrayGraphics>();
    if (!g) {
        g = b->GameObject().AddComponent<GrayGraphics>();
    }
    g->SetGray(grey);
}

bool Greyed(const eng::Ref<eng::Button>& b) {
    const GrayGraphics* g = b ? b->GameObject().GetComponent<GrayGraphics>() : nullptr;
    return g && g->IsGray();
}

/// A fixed label of the page: its text, set once from `key`.
BoundWidget<UIRTPass> Label(std::string path, const char* key) {
    // The path is copied into the row, not moved, because the lambda's capture still reads it
    // afterwards. The key is kept as a bare pointer and must outlive the table; the callers pass
    // string literals.
    return {eng::WidgetRow{path, eng::WidgetKind::Txt, {}},
            [name = bind_detail::LastName(path), key](UIRTPass&, UILink& link) {
                SetText(link.Get<eng::Text>(name), Localization::GetText(key));
            }};
}

}  // namespace

// Casts before dividing, so 30 of 120 gives 0.25 rather than 0. A zero maximum yields an empty
// bar, and the clamp holds scores outside 0 to b within the bar.
float UIRTPass::Fill(int64_t a, int64_t b) {
    if (b == 0) {
        return 0.0F;
    }
    return std::clamp(static_cast<float>(a) / static_cast<float>(b), 0.0F, 1.0F);
}

// The page's widgets, each named once, under the page: the texts, the score bar, the level list with its row
// template and fixed last row, the two track buys and the claim with their labels, the help, the way to the tasks,
// the two tracks' prices and their locks.
const BindTable<UIRTPass>& UIRTPass::Bindings() {
    static const BindTable<UIRTPass> table = [] {
        using U = UIRTPass;
        using K = eng::WidgetKind;
        // These std::string copies let the nested label paths be built with +, which cannot join
        // two C strings.
        const std::string buy1 = kBuy1;
        const std::string buy2 = kBuy2;
        const std::string getAward = kGetAward;
        const std::string battle = "btnBattle";
        return BindTable<U>{
            Bind::Text("txtTitle", &U::_txtTitle),
            Bind::Text("txtLV", &U::_txtLV),
            Label("txtDeslv", "forge_pass_desc1"),
            Bind::Text("txtScore", &U::_txtScore),
            Bind::Text("txtScore1", &U::_txtScore1),
            Label("txtScoreDes", "oldbie_pass_4"),
            Label("txtFree", "str_buy_free"),
            Label("txtAdvanced", "upgrade_star"),
            Label("txtLavish", "sspvp_desc_5"),
            Bind::Text("txtTip", &U::_txtTip),
            Bind::Image("imgScore", &U::_imgScore),
            Bind::Part("goScrollview", &U::_goScrollview),
            // The level rows are another library's component, reached only by its registered name.
            Bind::Widget(eng::WidgetRow{kLevelRow, K::Registered, "PassCommonInfoItem"}, &U::_goPassCommonInfoItem),
            Bind::Widget(eng::WidgetRow{"goPassCommonInfoItemLast", K::Registered, "PassCommonInfoItem"},
                         &U::_goPassCommonInfoItemLast),
            Bind::Button(buy1, &U::_btnBuy1, &U::OnBuy1),
            Bind::Button(buy2, &U::_btnBuy2, &U::OnBuy2),
            Bind::Button(getAward, &U::_btnGetAward, &U::OnGetAward),
            Label(buy1 + "/txtBuy1", "sspvp_desc_6"),
            Label(buy2 + "/txtBuy2", "sspvp_desc_7"),
            Label(getAward + "/txtGetAward", "great_value_gift_8"),
            Bind::OnClick("btnTip", &U::OnInfoBtnClick),
            Bind::OnClick(battle, &U::OnClickBattle),
            Label(battle + "/txtBattle", "oldbie_pass_2"),
            Bind::Part("goResItem1", &U::_goResItem1),
            Bind::Part("goResItem2", &U::_goResItem2),
            Bind::Object("goSuo1", &U::_goSuo1),
            Bind::Object("goSuo2", &U::_goSuo2),
        };
    }();
    return table;
}

// How the widgets are laid out: the level row template saved hidden, and the three buttons greyable.
const LayoutHintTable& UIRTPass::LayoutHints() {
    static const LayoutHintTable hints = [] {
        eng::WidgetRow levelRow = HiddenHint(kLevelRow);
        return LayoutHintTable{std::move(levelRow), GreyHint(kBuy1), GreyHint(kBuy2), GreyHint(kGetAward)};
    }();
    return hints;
}

// Starts with the page itself, then puts the page name in front of the part rows: for page "p",
// "btnBuy1" becomes "p/btnBuy1". The name is changed before the row is moved from.
std::vector<eng::WidgetRow> UIRTPass::Widgets(const std::string& page) {
    std::vector<eng::WidgetRow> rows = {{page, eng::WidgetKind::Registered, "UIRTPass"}};
    for (eng::WidgetRow& row : PartLayoutRows("UIRTPass", Bindings(), LayoutHints())) {
        row.name = page + "/" + row.name;
        rows.push_back(std::move(row));
    }
    return rows;
}

void UIRTPass::Awake() {
    // The page binds by name in the dialog's layout: the link sits on the dialog's root above it.
    for (eng::Transform* t = &transform(); t && !link_; t = t->parent()) {
        link_ = t->GameObject().GetComponent<UILink>();
    }
    // Without a link nothing is bound: the widget references stay empty, and the drawing code
    // tests for that.
    if (!link_) {
        return;
    }
    BindWidgets(Bindings(), *this, *link_);
    if (ScrollViewFiller* list = _goScrollview.get()) {
        list->SetTemplate(_goPassCommonInfoItem.get());
        list->SetItemsParams(ScrollItemList(_operationYRPassDataItemInfos));
    }
    SetText(_txtTitle.get(), Localization::GetText("oldbie_pass_1"));
}

// An award event is passed on as a claim request with its two levels unchanged. SetUICommonDown is
// called separately because SetInfo does not redraw the prices and the tip, so they are set once
// per show.
void UIRTPass::OnShow() {
    CEventManager::RegEventHandler<CEvent::UpdateUIPass>(this, [this](const EventSender&, const CEvent::UpdateUIPass&) {
        CEventManager::FireEvent(EventSender(), CEvent::RefreshReturningDot());
        SetInfo();
    });
    CEventManager::RegEventHandler<CEvent::GetJuDianZhanPassAward>(
        this, [this](const EventSender&, const CEvent::GetJuDianZhanPassAward& e) {
            BasePassMgr::Instance()->ReqReceivePassRewards(ClaimGroup(), e.passLevevl, e.rewardLevel);
        });
    SetInfo();
    SetUICommonDown();
}

// Claims use the group from the first track's sell data; without that data the constant GROUP is
// used.
int32_t UIRTPass::ClaimGroup() const {
    const auto sell = BasePassMgr::Instance()->GetPassSellDataByLev(TYPELEV1);
    return sell ? sell->group : GROUP;
}

void UIRTPass::SetInfo() {
    _curPassInfoData = pass_page::LoadRows(GROUP, _operationYRPassDataItemInfos);
    UpdateView();
}

void UIRTPass::UpdateView() {
    const CurPassInfoData* info = _curPassInfoData.get();
    // A local copy goes into the call, so curSkipLv changes only when something can be claimed and
    // otherwise keeps its earlier value.
    int32_t level = curSkipLv;
    const bool ready = info && info->HaveCanGetAward(level);
    if (ready) {
        curSkipLv = level;
    }
    if (ScrollViewFiller* list = _goScrollview.get()) {
        list->SetItemsParams(ScrollItemList(_operationYRPassDataItemInfos));
        list->RefreshItems(false);
        // Level 0 (or none) would move before the first row: the list stops at the first.
        movedTo_ = std::max(0, (ready ? curSkipLv : (info ? info->curLV() : 0)) - 1);
        list->WidthMoveToIndex(movedTo_, kMoveSeconds);
        list->GameObject().SetActive(true);
    }
    pass_page::ShowLastRow(_goPassCommonInfoItemLast.get(), _operationYRPassDataItemInfos);
    SetUICommonTopInfo();
    const std::vector<bool> none;
    // Entries 1 and 2 belong to the first and second track. Without data an empty list stands in,
    // so the first track counts as not bought and the second track's button is hidden.
    const std::vector<bool>& bought = info ? info->isBuyList() : none;
    const bool first = bought.size() > 1 && bought[1];
    SetGrey(_btnBuy1.get(), first);
    SetShown(_goSuo1.get(), !first);
    if (bought.size() > 2) {
        SetShown(_btnBuy2.get(), true);
        SetGrey(_btnBuy2.get(), bought[2]);
        SetShown(_goSuo2.get(), !bought[2]);
    } else {
        SetShown(_btnBuy2.get(), false);
    }
    SetGrey(_btnGetAward.get(), !ready);
}

void UIRTPass::SetUICommonTopInfo() {
    const CurPassInfoData* info = _curPassInfoData.get();
    if (!info) {
        return;
    }
    SetText(_txtLV.get(), std::to_string(info->curLV()));
    const int64_t b = info->showMaxScore();
    // The score is capped at the maximum, so 130 with a maximum of 100 is shown as 100 of 100.
    const int64_t a = std::min<int64_t>(info->curShowScore(), b);
    SetText(_txtScore.get(), Localization::GetText("sspvp_desc_8", a, b));
    if (eng::Image* bar = _imgScore.get()) {
        bar->SetFillAmount(Fill(a, b));
    }
    const std::shared_ptr<JCNormal> normal = JCNormal::Instance();
    SetText(_txtScore1.get(), Localization::GetText("oldbie_pass_5", 1, normal ? normal->normal.return_charge : 0));
    // back() needs a non-empty list, so an empty one gives a null row and the full-level step
    // below is skipped.
    const auto& top = _operationYRPassDataItemInfos.empty()
                          ? nullptr
                          : _operationYRPassDataItemInfos.back()->jCCampaignBattlePassData;
    // Comes after the normal score text in order to replace it: from the last row's level on, the
    // bar is full whatever the score.
    if (top && info->curLV() >= top->level) {
        SetText(_txtScore.get(), Localization::GetText("base_uperr_fully"));
        if (eng::Image* bar = _imgScore.get()) {
            bar->SetFillAmount(1.0F);
        }
    }
}

void UIRTPass::SetUICommonDown() {
    pass_page::ShowSellPrice(TYPELEV1, _goResItem1.get());
    pass_page::ShowSellPrice(TYPELEV2, _goResItem2.get());
    if (const auto sell = BasePassMgr::Instance()->GetPassSellDataByLev(TYPELEV1)) {
        SetText(_txtTip.get(), Localization::GetText("sspvp_desc_1", sell->givepoint));
    }
}

void UIRTPass::OnGetAward() {
    if (Greyed(_btnGetAward)) {
        return;
    }
    pass_page::ExpectClaimable(_operationYRPassDataItemInfos);
    // Sends 0 for both levels, whereas the award event handled in OnShow supplies its own pass and
    // reward level.
    BasePassMgr::Instance()->ReqReceivePassRewards(ClaimGroup(), 0, 0);
}

void UIRTPass::OnBuy1() { Buy(TYPELEV1, _btnBuy1); }

void UIRTPass::OnBuy2() { Buy(TYPELEV2, _btnBuy2); }

// Both buy buttons come through here, so the grey that UpdateView gives a bought track blocks a
// second purchase from this page.
void UIRTPass::Buy(int32_t lev, const eng::Ref<eng::Button>& button) {
    if (!Greyed(button)) {
        pass_page::Buy(lev, this, _txtTitle);
    }
}

void UIRTPass::OnInfoBtnClick() {
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI<UINoticeTopDialog>(std::make_shared<UIContex>(std::any(
            NoticeDialogTopData(Localization::GetText("pve_info"), Localization::GetText("sspvp_desc_help")))));
    }
}

// Opens nothing itself: the event carries the number 2 and leaves the switch to its handler.
void UIRTPass::OnClickBattle() { CEventManager::FireEvent(EventSender(), CEvent::UpdateReturnPassjump(2)); }

}  // namespace wendle
