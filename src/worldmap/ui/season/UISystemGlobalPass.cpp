// The season pass page of the world-battle hub.
#include "worldmap/ui/season/UISystemGlobalPass.h"

#include <algorithm>
#include <string>
#include <utility>

#include "activities/BasePassMgr.h"
#include "activities/CurPassInfoData.h"
#include "activities/OperationYRPassDataItemInfo.h"
#include "activities/PassPage.h"
#include "config/tables/PassTables.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UINoticeDialog.h"
#include "ui/framework/UINoticeTopDialog.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/ResItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Bindings and LayoutHints both refer to the row through this constant, so the widget that is
// bound and the one that is saved hidden cannot drift apart.
constexpr const char* kLevelRow = "goPassCommonInfoItem";  ///< the level row template

using widget_show::SetText;

using widget_show::SetShown;

// The interactable flag is where the page keeps the answer to "may this be pressed": UpdateView
// writes it here, and OnGetAward and Buy read it back through Greyed before they act.
void SetGreyed(eng::Button* b, bool greyed) {
    if (b) {
        b->SetInteractable(!greyed);
    }
}

// An unbound button counts as not greyed, so a handler that asks goes ahead when its button is
// missing from the layout.
bool Greyed(const eng::Ref<eng::Button>& b) { return b && !b->interactable(); }

}  // namespace

// The pass's widgets, each named once: the title, level and score with its bar, the battle button, the reward list
// with its row template and the last row, the three tiers' names and locks, the tip, the two buy buttons with their
// prices, the claim button, the tiers' masks and the close button.
const BindTable<UISystemGlobalPass>& UISystemGlobalPass::Bindings() {
    // Built on the first call and kept for the rest of the run, so the reference handed out stays
    // valid.
    static const BindTable<UISystemGlobalPass> table = [] {
        using K = eng::WidgetKind;
        using U = UISystemGlobalPass;
        // A path with a slash names a child, as "btnBuy1/txtBuy1" is the label inside btnBuy1.
        // Names and members are paired by hand, so a widget renamed in the layout has to be
        // renamed here as well.
        return BindTable<U>{
            Bind::Text("txtTitle", &U::_txtTitle),
            Bind::Text("txtLV", &U::_txtLV),
            Bind::Text("txtDeslv", &U::_txtDeslv),
            Bind::Text("txtScore", &U::_txtScore),
            Bind::Widget(eng::WidgetRow{"sliderScore", K::Slider, {}}, &U::_sliderScore),
            Bind::Text("txtScore1", &U::_txtScore1),
            Bind::Text("txtScoreDes", &U::_txtScoreDes),
            Bind::OnClick("btnBattle", &U::OnClickBattle),
            Bind::Text("btnBattle/txtBattle", &U::_txtBattle),
            Bind::Widget(eng::WidgetRow{"goScrollview", K::Registered, "ScrollViewFiller"}, &U::_goScrollview),
            Bind::Widget(eng::WidgetRow{kLevelRow, K::Registered, "PassCommonInfoItem"}, &U::_goPassCommonInfoItem),
            Bind::Widget(eng::WidgetRow{"goPassCommonInfoItemLast", K::Registered, "PassCommonInfoItem"},
                         &U::_goPassCommonInfoItemLast),
            Bind::Text("txtFree", &U::_txtFree),
            Bind::Text("txtAdvanced", &U::_txtAdvanced),
            Bind::Text("txtLavish", &U::_txtLavish),
            Bind::Object("goSuo1", &U::_goSuo1),
            Bind::Object("goSuo2", &U::_goSuo2),
            Bind::Text("txtTip", &U::_txtTip),
            Bind::OnClick("btnTip", &U::OnInfoBtnClick),
            Bind::Button("btnBuy1", &U::_btnBuy1, &U::OnBuy1),
            Bind::Text("btnBuy1/txtBuy1", &U::_txtBuy1),
            Bind::Button("btnBuy2", &U::_btnBuy2, &U::OnBuy2),
            Bind::Text("btnBuy2/txtBuy2", &U::_txtBuy2),
            Bind::Widget(eng::WidgetRow{"goResItem1", K::Registered, "ResItem"}, &U::_goResItem1),
            Bind::Widget(eng::WidgetRow{"goResItem2", K::Registered, "ResItem"}, &U::_goResItem2),
            Bind::Button("btnGetAward", &U::_btnGetAward, &U::OnGetAward),
            Bind::Text("btnGetAward/txtGetAward", &U::_txtGetAward),
            Bind::Object("goMask1", &U::_goMask1),
            Bind::Object("goMask2", &U::_goMask2),
            Bind::OnClick("btnClose", &U::OnClickClose),
        };
    }();
    return table;
}

// How the widgets are laid out: the level row template saved hidden.
const LayoutHintTable& UISystemGlobalPass::LayoutHints() {
    static const LayoutHintTable hints = [] {
        // The template serves as the pattern that Awake hands to the list; shown itself, it would
        // appear as a stray row beside the real ones.
        eng::WidgetRow row = HiddenHint(kLevelRow);
        return LayoutHintTable{std::move(row)};
    }();
    return hints;
}

void UISystemGlobalPass::RegisterClass() {
    RegisterBoundWithHints<UISystemGlobalPass, UIAttach>(kResKey, true, Bindings(), LayoutHints());
}

// Gives the list its template before its items, since rows are made from the template. The row
// vector is filled by SetInfo, which OnEnable calls, so the list normally starts out empty here
// and gets its content on showing.
void UISystemGlobalPass::Awake() {
    UIAttach::Awake();
    if (_goScrollview) {
        _goScrollview->SetTemplate(_goPassCommonInfoItem.get());
        _goScrollview->SetItemsParams(ScrollItemList(_operationYRPassDataItemInfos));
    }
    InitializeText();
}

// Writes the labels that do not depend on the state of the pass. _txtScore1 and _txtTip are
// written again with the same keys by SetUICommonTopInfo and SetUICommonDown, so a change of
// either key has to be made in both places.
void UISystemGlobalPass::InitializeText() {
    SetText(_txtTitle.get(), Localization::GetText("slg_world_battle_text_26"));
    SetText(_txtDeslv.get(), Localization::GetText("base_level"));
    SetText(_txtScore1.get(), Localization::GetText("slg_world_battle_text_27"));
    SetText(_txtBattle.get(), Localization::GetText("slg_world_battle_text_29"));
    SetText(_txtFree.get(), Localization::GetText("str_buy_free"));
    SetText(_txtAdvanced.get(), Localization::GetText("upgrade_star"));
    SetText(_txtLavish.get(), Localization::GetText("sspvp_desc_5"));
    SetText(_txtTip.get(), Localization::GetText("slg_world_battle_text_33"));
    SetText(_txtBuy1.get(), Localization::GetText("sspvp_desc_6"));
    SetText(_txtBuy2.get(), Localization::GetText("sspvp_desc_7"));
    SetText(_txtGetAward.get(), Localization::GetText("great_value_gift_8"));
}

// Registers the handlers first and then draws once, so the page starts from the current data and
// follows the updates from there. The prices are drawn per showing by SetUICommonDown; a pass
// update goes through SetInfo alone and leaves them as they are.
void UISystemGlobalPass::OnEnable() {
    UIAttach::OnEnable();
    RegEventHandler<CEvent::UpdateUIPass>([this](const EventSender&, const CEvent::UpdateUIPass&) {
        FireEvent(CEvent::RefreshReturningDot());
        SetInfo();
    });
    // Carries the claim of a single reward: the event names the pass level and the reward level,
    // and the page adds its own group. OnGetAward uses the same request with 0 and 0 to claim
    // everything.
    RegEventHandler<CEvent::GetJuDianZhanPassAward>(
        [this](const EventSender&, const CEvent::GetJuDianZhanPassAward& e) {
            BasePassMgr::Instance()->ReqReceivePassRewards(GROUP, e.passLevevl, e.rewardLevel);
        });
    SetInfo();
    SetUICommonDown();
}

void UISystemGlobalPass::OnDisable() {
    // Drops what OnEnable registered under this owner, so that a hidden page neither redraws nor
    // forwards claims.
    CEventManager::UnregEventHandler(this);
    UIAttach::OnDisable();
}

// Loads the rows and the pass info in one call and then draws, so UpdateView works on two halves
// of the same state. Calling UpdateView alone redraws what was loaded last.
void UISystemGlobalPass::SetInfo() {
    _curPassInfoData = pass_page::LoadRows(GROUP, _operationYRPassDataItemInfos);
    UpdateView();
}

// Draws everything that depends on the pass state: list, last row, level and score, buy buttons,
// claim button. Without pass info it still runs: nothing counts as bought, the second buy button
// is hidden and the claim button is greyed.
void UISystemGlobalPass::UpdateView() {
    const CurPassInfoData* info = _curPassInfoData.get();
    int32_t level = curSkipLv;
    // The search writes the level it finds into the local copy. curSkipLv takes it over only on
    // success, so it keeps the last level found once nothing is left to claim.
    const bool claimable = info && info->HaveCanGetAward(level);
    if (claimable) {
        curSkipLv = level;
    }
    if (ScrollViewFiller* svf = _goScrollview.get()) {
        svf->SetItemsParams(ScrollItemList(_operationYRPassDataItemInfos));
        svf->RefreshItems(true);
        // Levels count from 1 and list rows from 0, hence the minus 1. With a reward waiting at
        // level 5 the list moves to row 4; with nothing to claim and the player at level 8 it
        // moves to row 7.
        const int32_t target = (claimable ? curSkipLv : (info ? info->curLV() : 0)) - 1;
        svf->WidthMoveToIndex(target, kMoveSeconds);
        svf->GameObject().SetActive(true);
    }
    pass_page::ShowLastRow(_goPassCommonInfoItemLast.get(), _operationYRPassDataItemInfos);
    SetUICommonTopInfo();
    // A named empty list gives the reference below something to bind to when there is no pass
    // info, and its size of 0 makes the checks read as not bought.
    const std::vector<bool> none;
    const std::vector<bool>& bought = info ? info->isBuyList() : none;
    // The index is the sale level: entry 1 belongs to TYPELEV1 and entry 2 to TYPELEV2. The size
    // is tested first, so a list too short for the entry counts as not bought.
    const bool first = bought.size() > 1 && bought[1];
    SetGreyed(_btnBuy1.get(), first);
    SetShown(_goMask1.get(), first);
    SetShown(_goSuo1.get(), !first);
    // A second paid track exists only if the list has an entry for it. With {true, true, false}
    // the first buy button is greyed and its lock hidden, while the second button is shown, can be
    // pressed and has its lock showing. With {true, true} the second button disappears.
    if (bought.size() > 2) {
        const bool second = bought[2];
        SetShown(_btnBuy2 ? &_btnBuy2->GameObject() : nullptr, true);
        SetGreyed(_btnBuy2.get(), second);
        SetShown(_goMask2.get(), second);
        SetShown(_goSuo2.get(), !second);
    } else {
        SetShown(_btnBuy2 ? &_btnBuy2->GameObject() : nullptr, false);
    }
    // This flag is also the guard of OnGetAward, so it has to follow the search result on every
    // redraw.
    SetGreyed(_btnGetAward.get(), !claimable);
}

// Writes level, score and bar from the pass info and then replaces score and bar if the last level
// is reached. Without info the widgets keep what they showed before.
void UISystemGlobalPass::SetUICommonTopInfo() {
    const CurPassInfoData* info = _curPassInfoData.get();
    if (!info) {
        return;
    }
    SetText(_txtLV.get(), std::to_string(info->curLV()));
    const int32_t b = info->showMaxScore();
    // Capped at the maximum, so a score of 130 with a maximum of 100 is shown as 100/100 and fills
    // the bar to 1 instead of 1.3.
    const int32_t a = std::min(info->curShowScore(), b);
    SetText(_txtScore.get(), text::Format("{0} {1}/{2}", Localization::GetText("slg_world_battle_text_28"), a, b));
    // A level without a next one has no points to gather: 0 of 0 reads as empty, not as a division.
    const float share = b != 0 ? static_cast<float>(a) / static_cast<float>(b) : 0.0F;
    if (_sliderScore) {
        _sliderScore->SetValue(share);
    }
    SetText(_txtScore1.get(), Localization::GetText("slg_world_battle_text_27"));
    // The conditional yields a temporary pointer, and binding it to a const reference keeps it
    // alive to the end of the method. It is null when there are no rows, which skips the check
    // below.
    const auto& last = _operationYRPassDataItemInfos.empty()
                           ? nullptr
                           : _operationYRPassDataItemInfos.back()->jCCampaignBattlePassData;
    // Has to come after the normal score and bar, because it overwrites both. If the last row is
    // level 30 and the player is at 30, the text says so and the bar is full, even where a maximum
    // score of 0 had just set it to 0.
    if (last && info->curLV() >= last->level) {
        SetText(_txtScore.get(), Localization::GetText("base_uperr_fully"));
        if (_sliderScore) {
            _sliderScore->SetValue(1);
        }
    }
}

// Prices are looked up by the same sale levels that OnBuy1 and OnBuy2 pass on, so the price shown
// and the track bought belong together.
void UISystemGlobalPass::SetUICommonDown() {
    pass_page::ShowSellPrice(TYPELEV1, _goResItem1.get());
    pass_page::ShowSellPrice(TYPELEV2, _goResItem2.get());
    SetText(_txtTip.get(), Localization::GetText("slg_world_battle_text_33"));
}

void UISystemGlobalPass::OnGetAward() {
    if (Greyed(_btnGetAward)) {
        return;
    }
    // The expected rewards are collected before the request goes out, from the rows as they stand
    // now; a later update reloads those rows.
    CheckCanGetAwardData();
    BasePassMgr::Instance()->ReqReceivePassRewards(GROUP, 0, 0);
}

void UISystemGlobalPass::CheckCanGetAwardData() { pass_page::ExpectClaimable(_operationYRPassDataItemInfos); }

void UISystemGlobalPass::OnBuy1() { Buy(TYPELEV1, _btnBuy1); }

void UISystemGlobalPass::OnBuy2() { Buy(TYPELEV2, _btnBuy2); }

// Shared by both buy buttons. UpdateView greys the button of a track already bought, and this
// check then keeps a press from starting a second purchase.
void UISystemGlobalPass::Buy(int32_t level, const eng::Ref<eng::Button>& button) {
    if (!Greyed(button)) {
        pass_page::Buy(level, this, _txtTitle);
    }
}

void UISystemGlobalPass::OnInfoBtnClick() {
    if (CUIManager* ui = CUIManager::Current()) {
        // The data travels inside a std::any, which gives its content back only under the exact
        // type stored, so the dialog has to ask for NoticeDialogTopData.
        ui->OpenUI<UINoticeTopDialog>(std::make_shared<UIContex>(std::any(
            NoticeDialogTopData(Localization::GetText("pve_info"), Localization::GetText("newheroarea_tips10")))));
    }
}

void UISystemGlobalPass::OnClickBattle() {
    // The callback comes from whoever set it through SetSkipCallback; until then the press does
    // nothing, as calling an empty std::function would throw.
    if (_skipCallback) {
        _skipCallback();
    }
}

void UISystemGlobalPass::OnClickClose() { Dispose(); }

}  // namespace wendle
