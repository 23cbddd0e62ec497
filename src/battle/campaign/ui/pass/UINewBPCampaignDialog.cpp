// The campaign battle pass dialog.
#include "battle/campaign/ui/pass/UINewBPCampaignDialog.h"

#include <any>
#include <string>
#include <utility>

#include "activities/PassPage.h"
#include "app/Global.h"
#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "battle/campaign/ui/pass/UINewBpCamignListItem.h"
#include "battle/campaign/ui/pass/UINewBPCampaignMgr.h"
#include "config/items/JCItemData.gen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "net/messages/ActivityMessages.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UINoticeDialog.h"
#include "ui/framework/UINoticeTopDialog.h"
#include "ui/framework/UIScreenLock.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIPopupReward.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using Status = UIBaseBattlePassData::AwardStatus;
using widget_show::SetShown;
using widget_show::SetText;

// Passed to the screen lock for both the purchase and the claim request; their replies remove the
// lock by its command.
constexpr float kLockSeconds = 5;
constexpr int32_t kButton1 = 1;  ///< `EButtonType.Button1`
// The player variable that `UpdateData` looks for before it refreshes existing pass data.
constexpr const char* kPassVar = "pass_1";
constexpr float kLevelWidth = 200;  ///< a level row's width along the sideways list

/// The layout of one level row under `root`: the row's hint (saved hidden when `inactive`) with its three cells and
/// three claim buttons.
LayoutHintTable RowHints(const std::string& root, bool inactive) {
    using K = eng::WidgetKind;
    eng::WidgetRow row = HintFor(root);
    row.inactive = inactive;
    std::vector<std::string> cells;
    std::vector<std::string> buttons;
    // Builds the child paths by index, for example "goItem/award0" and "goItem/btnGet0" up to 2.
    for (int i = 0; i < 3; ++i) {
        cells.push_back(root + "/award" + std::to_string(i));
        buttons.push_back(root + "/btnGet" + std::to_string(i));
    }
    // Both lists are in the same order, so cell i and button i stand for the same reward. The
    // paths are copied into the lists, which leaves the vectors usable for the rows below.
    row.refLists = {{"_AwardItemList", cells}, {"_btnGetAwardList", buttons}};
    // The root row is moved into the table, so its flags and lists must be complete before this.
    LayoutHintTable out{std::move(row)};
    for (int i = 0; i < 3; ++i) {
        out.push_back(eng::WidgetRow{cells[static_cast<size_t>(i)], K::Registered, "UINewBpCamignAwardItem"});
        out.push_back(eng::WidgetRow{buttons[static_cast<size_t>(i)], K::Btn, {}});
    }
    return out;
}

using pass_page::IsGray;

// These names are used by both `Bindings` and `LayoutHints`; sharing the constants keeps the two
// tables on the same widgets.
constexpr const char* kLevelList = "svfScrollview";  ///< the sideways level list
constexpr const char* kLevelRow = "goItem";          ///< its row template
constexpr const char* kPreviewRow = "goPointItem";   ///< the top level's preview row
constexpr const char* kUnlock = "btnUnlockBtn";      ///< the unlock buttons and claim-all
constexpr const char* kUnlockHighest = "btnUnlockHighestBtn";
constexpr const char* kGetAll = "btnGetAll";
constexpr const char* kClose = "btnClose";

}  // namespace

// The dialog's widgets, each named once: the level list, the preferred list, the two locks, the level, time and
// points texts with the points bar, the two unlock buttons and claim-all, the rules and close buttons, the level row
// template and the top level's preview row.
const BindTable<UINewBPCampaignDialog>& UINewBPCampaignDialog::Bindings() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const BindTable<UINewBPCampaignDialog> table = [] {
        using U = UINewBPCampaignDialog;
        using K = eng::WidgetKind;
        // An entry with a member stores the widget in it; a button entry also names its click
        // handler. The `OnClick` entries only connect a handler, as the dialog needs no reference
        // to those buttons.
        return BindTable<U>{
            Bind::Part(kLevelList, &U::_svfScrollview),
            Bind::Object("goPreferredList", &U::_goPreferredList),
            Bind::Object("golock", &U::_golock),
            Bind::Object("golockHighest", &U::_golockHighest),
            Bind::Text("txtLevel", &U::_txtLevel),
            Bind::Text("txtTime", &U::_txtTime),
            Bind::Text("txtExp", &U::_txtExp),
            Bind::Widget(eng::WidgetRow{"sliderExp", K::Slider, {}}, &U::_sliderExp),
            Bind::Button(kUnlock, &U::_btnUnlockBtn, &U::OnUnlockClick),
            Bind::Button(kUnlockHighest, &U::_btnUnlockHighestBtn, &U::OnUnlockHighestBtnClick),
            Bind::Button(kGetAll, &U::_btnGetAll, &U::OnGetAllClick),
            Bind::OnClick("btnInfo", &U::OnInfoBtnClick),
            Bind::OnClick<CGameUI>(kClose, &CGameUI::Dispose),
            Bind::Part(kLevelRow, &U::_goItem),
            Bind::Part(kPreviewRow, &U::_goPointItem),
        };
    }();
    return table;
}

// How the widgets are laid out: the levels run sideways, one level row after the other, each a level row's width
// apart; the unlock buttons and claim-all are greyed as a whole; the fixed labels and the top level's price stand
// after the buttons; the level row template is saved hidden.
const LayoutHintTable& UINewBPCampaignDialog::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        using V = eng::LayoutValue;
        const std::string list = kLevelList;
        eng::WidgetRow levelList = HintFor(list);
        // The list's "ScrollView" value is a path and must equal the name of the `levelView` row
        // below, "svfScrollview/ScrollView".
        levelList.values = {{"ScrollView", V::String(list + "/ScrollView")}, {"CellSize", V::Number(kLevelWidth)}};
        eng::WidgetRow levelView{list + "/ScrollView", K::Registered, "ScrollRect"};
        levelView.values = {{"horizontal", V::Bool(true)}, {"vertical", V::Bool(false)}};
        LayoutHintTable t{
            std::move(levelList),
            std::move(levelView),
            GreyHint(kUnlock),
            GreyHint(kUnlockHighest),
            GreyHint(kGetAll),
            HintFor(kClose),
            {"txtTitle", K::Txt, {}},
            {"txtTip", K::Txt, {}},
            {"txtGetAll", K::Txt, {}},
            {"txtNumber", K::Txt, {}},
            {"imgRes", K::Img, {}},
            {"imgReshighest", K::Img, {}},
            {"txtNumberhighest", K::Txt, {}},
        };
        // The template row is only the model for the list's rows and starts hidden; the preview
        // row is filled in place by `RefreshPointItem` and therefore starts visible.
        Append(t, RowHints(kLevelRow, true));
        Append(t, RowHints(kPreviewRow, false));
        return t;
    }();
    return hints;
}

void UINewBPCampaignDialog::RegisterClass() {
    RegisterBoundWithHints<UINewBPCampaignDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UINewBPCampaignDialog::Awake() {
    CGameUI::Awake();
    // The list needs its row template before `UpdateUI` hands it the first entries.
    if (ScrollViewFiller* list = _svfScrollview.get(); list && _goItem) {
        list->SetTemplate(&_goItem->GameObject());
    }
}

void UINewBPCampaignDialog::OnUIEnable() {
    // Drops handlers left from an earlier enabling, so one event does not run the same handler
    // twice.
    CEventManager::UnregEventHandler(this);
    // Changed player variables can change level, score and bought tiers, so the data is read again
    // before the widgets are redrawn.
    RegEventHandler<CEvent::PlayerVarUpdateEnd>([this](const EventSender&, const CEvent::PlayerVarUpdateEnd&) {
        UpdateData();
        UpdateUI();
    });
    // A claim for a single reward arrives as an event and takes the same way to the server as
    // claim-all.
    RegEventHandler<CEvent::GetJuDianZhanPassAward>(
        [this](const EventSender&, const CEvent::GetJuDianZhanPassAward& e) {
            SendClaim(e.passLevevl, e.rewardLevel);
        });
    UINewBPCampaignMgr& mgr = *UINewBPCampaignMgr::Instance();
    // The configuration must be loaded before `UpdateData`, which reads the top level and the
    // group's rows from the manager.
    mgr.InitCfg();
    // The manager's reward list outlives the dialog; emptied here, it cannot bring rewards of an
    // earlier visit into the next claim popup.
    mgr.JCItemDatasAward().clear();
    UpdateData();
    UpdateUI();
}

// Stops both sources of later calls, the events and the half-second timer, while the dialog is not
// showing.
void UINewBPCampaignDialog::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    CancelInvoke(&UINewBPCampaignDialog::RefreshActive);
}

void UINewBPCampaignDialog::UpdateData() {
    // The first call creates the pass data; later calls refresh the same object, and only while
    // the player has the pass variable.
    if (!battlePassData) {
        battlePassData = std::make_unique<UIBaseBattlePassData>(UINewBPCampaignMgr::campaignPassType);
    } else if (SelfPlayerInfo::Instance()->PlayerInfoCache().GetVar(kPassVar)) {
        battlePassData->RefreshData();
    } else {
        // After this message the method goes on with the data it already holds.
        DebugLogger::LogError("通行证活动莫得，注意");
    }
    UINewBPCampaignMgr& mgr = *UINewBPCampaignMgr::Instance();
    const int32_t group = battlePassData->Group();
    // The pass data does not know how many levels its group has, so the top level is handed over
    // after each refresh.
    battlePassData->SetSumRewardLv(mgr.MaxLevel(group));
    const auto found = mgr.Cfgs.find(group);
    // A group without configuration gives an empty map, so rows of a previous group do not remain.
    groupConfig = found != mgr.Cfgs.end() ? found->second : std::map<int32_t, JCCampaignBattlePassData>();
}

void UINewBPCampaignDialog::UpdateUI() {
    if (!battlePassData) {
        return;
    }
    const int32_t level = battlePassData->Level();
    SetText(_txtLevel.get(), std::to_string(level));
    _dataItemInfoList.clear();
    // The map is ordered by level, so the list entries come out in ascending level order. Each
    // pass makes new entries that pair the configuration row with its current claim status.
    for (const auto& [lv, row] : groupConfig) {
        auto entry = std::make_shared<UINewBpCampaignListItemData>();
        entry->cfg = row;
        entry->status = battlePassData->GetListAwardStatus(lv);
        _dataItemInfoList.push_back(std::move(entry));
    }
    // The order matters: the entries are set, the rows refreshed, and only then is the list
    // scrolled to the player's level.
    if (ScrollViewFiller* list = _svfScrollview.get()) {
        list->SetItemsParams(ScrollItemList(_dataItemInfoList));
        list->RefreshItems(false);
        SetShown(list, true);
        list->WidthSkipToIndex(level);
    }
    if (eng::SceneObject* preferred = _goPreferredList.get()) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(preferred->GetComponent<eng::RectTransform>());
    }
    // Purchase types 2 and 3 are the two paid tiers; `Unlock` addresses the same tiers as 1 and 2.
    // A bought tier loses its lock and its button turns grey, which also makes `Unlock` ignore
    // clicks on it.
    const bool advance1 = battlePassData->IsTypeBuy(2);
    const bool advance2 = battlePassData->IsTypeBuy(3);
    SetShown(_golock.get(), !advance1);
    SetShown(_golockHighest.get(), !advance2);
    pass_page::SetGray(_btnUnlockBtn.get(), advance1);
    pass_page::SetGray(_btnUnlockHighestBtn.get(), advance2);
    // `UpdateUI` runs on every variable update; cancelling first keeps a single timer running.
    CancelInvoke(&UINewBPCampaignDialog::RefreshActive);
    // An expired pass gets no countdown. Otherwise the first refresh comes after half a second and
    // then twice a second.
    if (battlePassData->Expire_time() > Utility::GetServerTime()) {
        InvokeRepeating(&UINewBPCampaignDialog::RefreshActive, 0.5F, 0.5F);
    }
    RefreshSlider(battlePassData->Group(), battlePassData->Score(), level);
    RefreshPointItem();
    // The grey state is also the click guard: `OnGetAllClick` returns while the button is grey.
    pass_page::SetGray(_btnGetAll.get(), !battlePassData->HaveCanGetAward());
}

// Measures the points against the next level's `param`, or against the current level's at the top.
// With 250 points and a next `param` of 500 the bar stands at 0.5 and the text shows "250/500".
// Each early return leaves both bar and text as they were.
void UINewBPCampaignDialog::RefreshSlider(int32_t group, int32_t points, int32_t level) {
    UINewBPCampaignMgr& mgr = *UINewBPCampaignMgr::Instance();
    int32_t target = 0;
    if (const JCCampaignBattlePassData* next = mgr.GetConfig(group, level + 1)) {
        // Level 0 has no row of its own and may go on; from level 1 the current row must exist
        // too.
        if (level >= 1 && !mgr.GetConfig(group, level)) {
            return;
        }
        target = next->param;
    } else {
        // No next row means the top level is reached. The row before it must exist as well, so a
        // group with a single level does not update the bar here.
        const JCCampaignBattlePassData* cur = mgr.GetConfig(group, level);
        if (!cur || !mgr.GetConfig(group, level - 1)) {
            return;
        }
        target = cur->param;
    }
    if (target <= 0) {
        // A target of 0 from the config would divide by zero: the bar stays as it is.
        return;
    }
    if (eng::Slider* slider = _sliderExp.get()) {
        // Both values are converted before dividing; an integer division would give 0 for every
        // score below the target.
        slider->SetValue(static_cast<float>(points) / static_cast<float>(target));
    }
    SetText(_txtExp.get(),
            Localization::GetText("campaign_text_148", std::to_string(points) + "/" + std::to_string(target)));
}

// Reuses the list row's widget to show the highest level's rewards. It reads `groupConfig`, so
// `UpdateData` has to run first; without a row for the top level the preview keeps its content.
void UINewBPCampaignDialog::RefreshPointItem() {
    UINewBpCamignListItem* preview = _goPointItem.get();
    if (!preview || !battlePassData) {
        return;
    }
    const int32_t top = UINewBPCampaignMgr::Instance()->MaxLevel(battlePassData->Group());
    const auto row = groupConfig.find(top);
    if (row == groupConfig.end()) {
        return;
    }
    // The preview gets its own data object, separate from the entry the list holds for the same
    // level.
    auto data = std::make_shared<UINewBpCampaignListItemData>();
    data->cfg = row->second;
    data->status = battlePassData->GetListAwardStatus(top);
    preview->RefreshContent(data);
}

void UINewBPCampaignDialog::RefreshActive() {
    if (!battlePassData || battlePassData->IsValidData()) {
        return;  // no "pass_1"
    }
    // Counted against the server's clock, the same one `UpdateUI` compares with before starting
    // the timer.
    const int64_t left = battlePassData->Expire_time() - Utility::GetServerTime();
    SetText(_txtTime.get(),
            Localization::GetText("campaign_text_153", Utility::ToAllDayHourMin(static_cast<int32_t>(left))));
    // The remaining time can already be negative at a tick, so the test covers more than exactly
    // 0.
    if (left < 1) {
        Close();
    }
}

void UINewBPCampaignDialog::OnUnlockClick() { Unlock(1, _btnUnlockBtn.get()); }

void UINewBPCampaignDialog::OnUnlockHighestBtnClick() { Unlock(2, _btnUnlockHighestBtn.get()); }

// Checks the price before asking for confirmation: if the player can pay, the confirmation opens
// at once, otherwise the payment prompt opens first and its callback continues with
// `OnBuyByCredits`.
void UINewBPCampaignDialog::Unlock(int32_t lev, eng::Button* button) {
    if (IsGray(button) || !battlePassData) {
        return;
    }
    const JCJudianZhanBattlePassSellData* sell =
        UINewBPCampaignMgr::Instance()->GetSellConfig(battlePassData->Group(), lev);
    // A tier without a sale entry or without a price cannot be bought, and the click has no
    // effect.
    if (!sell || sell->cost.empty()) {
        return;
    }
    // Only the first cost entry counts as the price, here and in the confirmation text.
    const JCItemData price = sell->cost.front();
    if (BagMgr::Instance()->CheckResEnough(price.BigType(), price.number, 0)) {
        OnBuyByCredits(lev);
        return;
    }
    // The callback can run after the dialog is gone, so it holds a reference that it checks
    // instead of a plain `this`.
    eng::Ref<UINewBPCampaignDialog> self(this);
    Global::ShowPayRec(&price, false, [self, lev] {
        if (UINewBPCampaignDialog* dlg = self.get()) {
            dlg->OnBuyByCredits(lev);
        }
    });
}

void UINewBPCampaignDialog::OnBuyByCredits(int32_t lev) {
    if (!battlePassData) {
        return;
    }
    // Looked up again instead of passed along, because this method can also be reached later from
    // the payment prompt, when the pass data may have been refreshed.
    const JCJudianZhanBattlePassSellData* sell =
        UINewBPCampaignMgr::Instance()->GetSellConfig(battlePassData->Group(), lev);
    if (!sell || sell->cost.empty()) {
        return;
    }
    JCItemData price = sell->cost.front();
    // Credits take their name from a text key of their own; other items use the name they carry.
    const std::string name =
        price.BigType() == EType::TYPE_CREDIT ? Localization::GetText("resource_type60") : price.Name();
    const std::string content =
        Localization::GetText("limit_purchase_tip12", price.number, name, Localization::GetText("system_tips_38"));
    // The id is copied for the callback, which then needs no pointer into the configuration.
    const int32_t id = sell->id;
    eng::Ref<UINewBPCampaignDialog> self(this);
    DialogsPort::Current()->Open1(Localization::GetText("limit_purchase_tip4"), content,
                                  Localization::GetText("btn_ok"), [self, id](int32_t b) {
                                      // Any other button ends the purchase before a request is
                                      // made or the screen locked.
                                      if (b != kButton1) {
                                          return;
                                      }
                                      auto req = CSTcpMsgReq::Create<MsgReqPurchaseBattlePass>();
                                      req->id = id;
                                      auto msg = std::make_shared<CSTcpMsg>();
                                      msg->Req = std::move(req);
                                      // Locked before sending, so the player cannot confirm a
                                      // second purchase while the first is under way.
                                      UIScreenLock::Add(kBuyCmd, kLockSeconds);
                                      GameConnector::SendMsg(
                                          std::move(msg),
                                          [self](const std::shared_ptr<CSTcpMsg>& reply) {
                                              // Both branches release the lock: `OnBuyReply` does
                                              // it for a living dialog, and the callback does it
                                              // itself when the dialog is gone.
                                              if (UINewBPCampaignDialog* dlg = self.get()) {
                                                  dlg->OnBuyReply(reply);
                                              } else {
                                                  UIScreenLock::Remove(kBuyCmd);
                                              }
                                          },
                                          false, true, false);
                                  });
}

void UINewBPCampaignDialog::OnBuyReply(const std::shared_ptr<CSTcpMsg>& reply) {
    // Released before the code is examined, so a failed purchase does not keep the screen locked.
    UIScreenLock::Remove(kBuyCmd);
    // A missing reply or an empty response becomes -1 and takes the failure path.
    const int32_t code = reply && reply->Rsp ? reply->Rsp->code : -1;
    // Success only shows a message; the new state reaches the widgets through the
    // `PlayerVarUpdateEnd` handler.
    if (code == 0) {
        // The design shows this success in the error style.
        DialogsPort::Current()->ShowMessage(Localization::GetText("battlepass_login_text_8"),
                                            static_cast<int32_t>(EMessageTipsStyle::ERROR));
        return;
    }
    DebugLogger::LogErrorFormatOnlyEditor("错误码为:{0}", code);
}

void UINewBPCampaignDialog::OnGetAllClick() {
    if (IsGray(_btnGetAll.get())) {
        return;
    }
    // Collects what the popup will show before the request goes out, because `OnClaimReply` reads
    // this list and the statuses may have changed by then.
    std::vector<JCItemData>& items = UINewBPCampaignMgr::Instance()->JCItemDatasAward();
    items.clear();
    for (const auto& entry : _dataItemInfoList) {
        for (size_t i = 0; i < 3; ++i) {
            // The number of rewards in the configuration can be below three, so the index is
            // checked before the access. With statuses `Signed`, something else, `Signed`, the
            // first items of rewards 0 and 2 are added.
            if (entry->status[i] == Status::Signed && i < entry->cfg.pay_award.size() &&
                !entry->cfg.pay_award[i].empty()) {
                items.push_back(entry->cfg.pay_award[i].front());
            }
        }
    }
    // Two zeros stand for claim-all; a single claim passes the levels from its event.
    SendClaim(0, 0);
}

// Shared by claim-all and the single-reward event. It does not touch the reward list, so a caller
// that wants a popup has to fill the list beforehand.
void UINewBPCampaignDialog::SendClaim(int32_t passLevel, int32_t rewardLevel) {
    auto req = CSTcpMsgReq::Create<MsgReqRecieveBattlePassRewards>();
    req->passType = UINewBPCampaignMgr::campaignPassType;
    req->passLevel = passLevel;
    req->rewardLevel = rewardLevel;
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    UIScreenLock::Add(kClaimCmd, kLockSeconds);
    eng::Ref<UINewBPCampaignDialog> self(this);
    GameConnector::SendMsg(
        std::move(msg),
        [self](const std::shared_ptr<CSTcpMsg>& reply) {
            // As with the purchase, a reply that finds no dialog still has to release the screen
            // lock.
            if (UINewBPCampaignDialog* dlg = self.get()) {
                dlg->OnClaimReply(reply);
            } else {
                UIScreenLock::Remove(kClaimCmd);
            }
        },
        false, true, false);
}

void UINewBPCampaignDialog::OnClaimReply(const std::shared_ptr<CSTcpMsg>& reply) {
    UIScreenLock::Remove(kClaimCmd);
    // -1 covers a missing reply, so only a real response with code 0 counts as success.
    const int32_t code = reply && reply->Rsp ? reply->Rsp->code : -1;
    if (code != 0) {
        DebugLogger::LogErrorFormatOnlyEditor("网络错误:{0}", code);
        return;
    }
    std::vector<JCItemData>& items = UINewBPCampaignMgr::Instance()->JCItemDatasAward();
    // With no rewards noted there is nothing to present, and the success message is left out as
    // well.
    if (items.empty()) {
        return;
    }
    UIPopupReward::Show(items, {}, EUIPopupRewardBgType::Blue, EUIPopupRewardType::None, 0, nullptr);
    // The design shows this success in the error style.
    DialogsPort::Current()->ShowMessage(Localization::GetText("jihuoma_succeed"),
                                        static_cast<int32_t>(EMessageTipsStyle::ERROR));
}

void UINewBPCampaignDialog::OnInfoBtnClick() {
    // Without a current UI manager the click does nothing.
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI<UINoticeTopDialog>(
            std::make_shared<UIContex>(std::any(NoticeDialogTopData(Localization::GetText("campaign_text_278"),
                                                                    Localization::GetText("campaign_text_279")))),
            false);
    }
}

}  // namespace wendle
