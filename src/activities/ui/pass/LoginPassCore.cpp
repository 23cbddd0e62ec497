// What the login pass dialog and page share.
#include "activities/ui/pass/LoginPassCore.h"

#include <limits>
#include <string>
#include <utility>

#include "activities/ui/common/ActRequest.h"
#include "activities/ui/pass/UIBPListItem.h"
#include "app/Global.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "config/ConfigHelper.h"
#include "config/items/CItemData.h"
#include "config/JCManager.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/PassTables.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/catalog/PlayerDataEvents.gen.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/messages/ActivityMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/EButtonType.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/game/UtilityLayout.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

// Runs the login pass for two hosts, a dialog and a page, which differ in a few widgets and in the
// page's red dot. The player variable "pass_progress" drives the screen: its value names the day
// group in the config, and its entries give the state of each award. UpdateUI turns both into
// rows, button states and texts, on showing and on variable pushes. Requests don't edit that
// state; their replies bring messages and logs, and the screen changes when the variable does.
// Call Bind before OnShow, and pair OnShow with OnHide.
constexpr const char* kProgressVar = "pass_progress";
constexpr const char* kCmdProgress = "game.getPassProgress";
constexpr const char* kCmdUnlock = "game.unlockPassPayAward";
constexpr const char* kCmdReceive = "game.receivePassRewards";

/// The message of a reply, in the error style the pass uses for all of them.
void ShowMessage(const char* key) {
    DialogsPort::Current()->ShowMessage(Localization::GetText(key), static_cast<int32_t>(EMessageTipsStyle::ERROR));
}

using widget_show::SetText;

}  // namespace

// The owner is the key under which OnShow registers the event handlers and OnHide removes them.
// The form selects the widget table and the page-only steps.
LoginPassCore::LoginPassCore(CEventOwner* owner, LoginPassForm form) : owner_(owner), form_(form) {}

LoginPassCore::~LoginPassCore() = default;

// The widgets of both forms, each named once: the texts and the price icon, the list of day rows with its content,
// the claim-all and unlock buttons with their grey-outs, and the hidden row template with its three award cells; the
// dialog adds its mask and title.
const BindTable<LoginPassCore>& LoginPassCore::Bindings(bool page) {
    const auto make = [](bool pageForm) {
        using C = LoginPassCore;
        using K = eng::WidgetKind;
        const std::string list = "svfPreferred";
        const std::vector<std::string> grey = {"GrayGraphics"};
        BindTable<C> table = {
            Bind::Text("txtTime", &C::_txtTime),
            Bind::Text("txtTip", &C::_txtTip),
            Bind::Text("txtGetAll", &C::_txtGetAll),
            Bind::Text("txtNumber", &C::_txtNumber),
            Bind::Image("imgRes", &C::_imgRes),
            // The day rows stand one below the other in a list that scrolls them.
            eng::WidgetRow{list, K::Svf, {}},
            Bind::Widget(eng::WidgetRow{list + "/goPreferredList", K::Go, {}, {"VerticalLayoutGroup"}},
                         &C::_goPreferredList),
            Bind::Widget(eng::WidgetRow{"btnGetAll", K::Btn, {}, grey}, &C::_btnGetAllGray, &C::OnGetAllClick),
            Bind::Widget(eng::WidgetRow{"btnUnlockBtn", K::Btn, {}, grey}, &C::_btnUnlockBtn, &C::OnUnlockClick),
        };
        const std::string item = "goItem";
        const std::vector<std::string> cells = {"_normalAwardItem", "_advanceAwardItem1", "_advanceAwardItem2"};
        eng::WidgetRow row{item, K::Registered, "UIBPListItem"};
        // The template stays hidden; UpdateUI activates each copy.
        row.inactive = true;
        for (const std::string& cell : cells) {
            // Each award field of the row points at its cell by path, for example
            // "goItem/_normalAwardItem".
            row.values.emplace_back(cell, eng::LayoutValue::String(item + "/" + cell));
        }
        table.push_back(Bind::Widget(std::move(row), &C::_goItem));
        for (const std::string& cell : cells) {
            eng::WidgetRow cellRow{item + "/" + cell, K::Registered, "UIBPAwardItem", {"Button"}};
            // The button sits on the cell itself, so the cell's own path is its value.
            cellRow.values = {{"_btnSelf", eng::LayoutValue::String(item + "/" + cell)}};
            table.emplace_back(std::move(cellRow));
        }
        // The page has neither widget, which is why SetTexts skips the title there.
        if (!pageForm) {
            table.emplace_back(eng::WidgetRow{"imgMask", K::Img, {}});
            table.push_back(Bind::Text("txtTitle", &C::_txtTitle));
        }
        return table;
    };
    // Both tables are built once, on the first call, and live on, so the returned reference stays
    // valid.
    static const BindTable<LoginPassCore> dialogTable = make(false);
    static const BindTable<LoginPassCore> pageTable = make(true);
    return page ? pageTable : dialogTable;
}

std::vector<eng::WidgetRow> LoginPassCore::Widgets(bool page) { return WidgetRows(Bindings(page)); }

void LoginPassCore::Bind(UILink* link) {
    if (!link) {
        return;
    }
    BindWidgets(Bindings(form_.page), *this, *link);
    if (eng::SceneObject* unlock = _btnUnlockBtn.get()) {
        // The unlock button can hold several grey-outs among its children, and all of them must
        // switch together; the claim-all button uses the single one bound above.
        std::vector<GrayGraphics*> grays;
        unlock->GetComponentsInChildren<GrayGraphics>(grays, true);
        for (GrayGraphics* g : grays) {
            _unlockGrays.emplace_back(g);
        }
    }
}

void LoginPassCore::OnShow() {
    // Allows one warning again for each showing.
    brokenLogged_ = false;
    CEventManager::RegEventHandler<CEvent::PlayerVarUpdateEnd>(
        owner_, [this](const EventSender&, const CEvent::PlayerVarUpdateEnd& e) { OnPlayerVarUpdateEnd(e); });
    CEventManager::RegEventHandler<CEvent::GetPassAward>(
        owner_, [this](const EventSender&, const CEvent::GetPassAward& e) { ReqReceivePassRewards(e.day); });
    UpdateUI();
    if (form_.page) {
        // Today's visit is marked before the red dot is refreshed, so the refresh can take the
        // mark into account.
        SelfPlayerInfo::Instance()->SetTodayDone(EDayOnceTimesType::LoginBP);
        RedDotMgr::Instance()->UpdateLoginBPRed();
    }
}

void LoginPassCore::OnPlayerVarUpdateEnd(const CEvent::PlayerVarUpdateEnd& e) {
    // A push of other variables changes nothing the screen shows: the pass variable is still the object the last
    // refresh read (a deleted or replaced one is another), so the refresh would draw the same again.
    if (e.update && !e.update->Find(kProgressVar) &&
        SelfPlayerInfo::Instance()->PlayerInfoCache().GetVar(kProgressVar) == shownProgress_) {
        return;
    }
    UpdateUI();
}

// The rows stay, and the next OnShow uses them again.
void LoginPassCore::OnHide() { CEventManager::UnregEventHandler(owner_); }

void LoginPassCore::Dispose() {
    for (auto& [day, row] : _bpDic) {
        if (UIBPListItem* item = row.get()) {
            eng::DestroyImmediate(item);
        }
    }
    _bpDic.clear();
    // Forgetting the table makes a later UpdateUI build the rows anew, even for the same table and
    // group.
    filledTable_ = nullptr;
}

void LoginPassCore::Broken(const char* what) {
    // One flag serves every message, so only the first problem of a showing is logged.
    if (!brokenLogged_) {
        brokenLogged_ = true;
        eng::Logger::Write(eng::LogType::Warning, std::string("login pass: ") + what + "; the rows it can show stay");
    }
}

const JCItemData* LoginPassCore::Price() const {
    std::shared_ptr<JCNormal> normal = ConfigHelper::CfgJCNormal();
    if (!normal || normal->normal.battlepasslogincost.empty()) {
        return nullptr;
    }
    // Points into the config, so use it at once and don't store it. Callers get null when the
    // config or its price list is empty.
    return &normal->normal.battlepasslogincost[0];
}

void LoginPassCore::UpdateUI() {
    const std::shared_ptr<CJsonVar> progress = SelfPlayerInfo::Instance()->PlayerInfoCache().GetVar(kProgressVar);
    // Remembered even when null, for the comparison in OnPlayerVarUpdateEnd.
    shownProgress_ = progress;
    if (!progress) {
        Broken("no \"pass_progress\"");
    }
    std::shared_ptr<JCBattlePassLogin> table = JCManager::Instance()->GetConfig<JCBattlePassLogin>();
    const auto* days = progress && table ? table->battle_pass_login.Find(progress->value) : nullptr;
    if (progress && !days) {
        Broken("its group has no days");
    }
    // The rows of a day map they already show stay as they are: only the states below change between two pushes.
    if (days && (table != filledTable_ || progress->value != filledGroup_)) {
        filledTable_ = table;
        filledGroup_ = progress->value;
        for (const auto& [key, row] : *days) {
            UIBPListItem* item = nullptr;
            // A day that already has a row is refilled in place; other days get a copy of the
            // template, stored only when it carries the row component.
            if (auto found = _bpDic.find(key); found != _bpDic.end()) {
                item = found->second.get();
            } else if (eng::SceneObject* tmpl = _goItem.get(); tmpl && _goPreferredList) {
                eng::SceneObject* copy = eng::Instantiate(*tmpl, &_goPreferredList->transform());
                item = copy ? copy->GetComponent<UIBPListItem>() : nullptr;
                if (item) {
                    _bpDic.emplace(key, eng::Ref<UIBPListItem>(item));
                }
            }
            if (!item) {
                continue;
            }
            // A fresh copy inherits the template's inactive state.
            if (!item->GameObject().ActiveSelf()) {
                item->GameObject().SetActive(true);
            }
            // A day with too few awards is reported, but its row stays in the list.
            if (!item->InitListItem(row)) {
                Broken("a day has fewer than one free or two paid awards");
            }
        }
    }
    bool unlocked = false;
    bool claimable = false;
    if (progress && progress->values) {
        // The sign of a key tells the award track and its size the day. With the entries 3 = 1 and
        // -3 = 3, day 3 has its free award claimable and its paid awards locked: claimable becomes
        // true, unlocked stays false, and row 3 gets status 1 for the free part and 3 for the paid
        // part.
        for (const auto& [key, value] : *progress->values) {
            const auto status = static_cast<UIBPListItem::AwardStatus>(value);
            // One paid entry with a value other than 3 is enough to count the pass as unlocked.
            // Both flags are worked out before the row lookup, so days without a row count too.
            unlocked = unlocked || (key < 0 && value != 3);
            claimable = claimable || value == 1;
            if (key == 0) {
                continue;
            }
            // The day of a paid key, computed without negating the smallest `int`.
            const int64_t day = key > 0 ? int64_t{key} : -int64_t{key};
            // The key -2147483648 gives day 2147483648, which doesn't fit the cast below and is
            // skipped.
            if (day > std::numeric_limits<int32_t>::max()) {
                continue;
            }
            auto found = _bpDic.find(static_cast<int32_t>(day));
            if (found == _bpDic.end() || !found->second) {
                continue;
            }
            if (key > 0) {
                found->second->UpdateNormalStatus(status);
            } else {
                found->second->UpdateAdvanceStatus(status);
            }
        }
    }
    // Assigned on each refresh, so a missing variable turns the pass back to locked.
    _unlockPayAward = unlocked;
    if (eng::SceneObject* list = _goPreferredList.get()) {
        // Done after the rows are added and filled, so the list is laid out with their final
        // content.
        Utility::RebuildLayout(&list->transform());
    }
    SetTexts(Price());
    if (GrayGraphics* gray = _btnGetAllGray.get()) {
        // The grey look is also the lock: OnGetAllClick reads it to decide whether to send.
        gray->SetGray(!claimable);
    }
    for (const auto& g : _unlockGrays) {
        if (GrayGraphics* gray = g.get()) {
            // The opposite sense to the claim-all button: this one turns grey once the pass is
            // unlocked.
            gray->SetGray(_unlockPayAward);
        }
    }
}

void LoginPassCore::SetTexts(const JCItemData* price) {
    SetText(_txtTime, Localization::GetText("battlepass_login_text_11"));
    if (!form_.page) {
        SetText(_txtTitle, Localization::GetText("battlepass_login_text_1"));
    }
    SetText(_txtTip, Localization::GetText("battlepass_login_text_5"));
    SetText(_txtGetAll, Localization::GetText("battlepass_login_text_7"));
    // Without a price the number is blank and the icon keeps its last sprite.
    SetText(_txtNumber, price ? std::to_string(price->number) : std::string());
    if (price) {
        // Works on a copy, so the shared config entry stays untouched.
        JCItemData copy = *price;
        if (const std::shared_ptr<CItemData> data = copy.GetItemData()) {
            ImageRefHelperExt::SetSpriteDynamic(_imgRes.get(), data->GetIconPath(), data->IconRoot());
        }
    }
}

void LoginPassCore::OnUnlockClick() {
    if (_unlockPayAward) {
        DebugLogger::LogError("已经解锁高阶通行证");
        return;
    }
    const JCItemData* price = Price();
    const int64_t number = price ? price->number : 0;
    // Too few tickets end the click here: the page offers a purchase and the dialog opens the
    // ticket shop. With enough, the player must confirm before the request goes out.
    if (!BagMgrPort::Current()->CheckResEnough(EType::TYPE_TICKET, number, 0)) {
        if (form_.page) {
            std::weak_ptr<bool> alive = alive_;
            Global::ShowPayRec(price, false, [this, alive] {
                if (!alive.expired()) {
                    // Starts over from the top, so the unlocked state and the ticket balance are
                    // both checked again.
                    OnUnlockClick();
                }
            });
        } else {
            DialogsPort::Current()->ShowBuyTicket(nullptr);
        }
        return;
    }
    // The prompt can outlive this object. The weak flag expires with it, and the callback tests
    // the flag before using the captured pointer.
    std::weak_ptr<bool> alive = alive_;
    DialogsPort::Current()->Open2(
        Localization::GetText("tip"), Localization::GetText("battlepass_login_text_12", number),
        Localization::GetText("btn_cancel"), Localization::GetText("btn_ok"), [this, alive](int32_t button) {
            // Button2 is the OK button; any other answer sends nothing.
            if (button == static_cast<int32_t>(EButtonType::Button2) && !alive.expired()) {
                ReqUnlockPassPayAward();
            }
        });
}

void LoginPassCore::ReqUnlockPassPayAward() {
    // Checked again because a push may have unlocked the pass while the prompt was open.
    if (_unlockPayAward) {
        return;
    }
    ActRequest::Send(CSTcpMsgReq::Create<MsgReqUnlockPassPayAward>(), kCmdUnlock, alive_,
                     [this](const std::shared_ptr<CSTcpMsg>& msg) { OnRspUnlockPassPayAward(msg); });
}

void LoginPassCore::OnGetAllClick() {
    // If no grey-out is bound, the click goes through.
    if (GrayGraphics* gray = _btnGetAllGray.get(); gray && gray->IsGray()) {
        return;
    }
    // Day 0 asks for everything claimable; a single row sends its own day through the GetPassAward
    // event.
    ReqReceivePassRewards(0);
}

void LoginPassCore::ReqReceivePassRewards(int32_t day) {
    auto req = CSTcpMsgReq::Create<MsgReqReceivePassRewards>();
    req->day = day;
    ActRequest::Send(std::move(req), kCmdReceive, alive_,
                     [this](const std::shared_ptr<CSTcpMsg>& msg) { OnRspReceivePassRewards(msg); });
}

void LoginPassCore::ReqGetPassProgress() {
    // The reply is only logged; the rows are drawn from the pushed variable, not from this answer.
    ActRequest::Send(CSTcpMsgReq::Create<MsgReqGetPassProgress>(), kCmdProgress, alive_,
                     [this](const std::shared_ptr<CSTcpMsg>& msg) { OnRspGetPassProgress(msg); });
}

void LoginPassCore::OnRspGetPassProgress(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!msg) {
        return;
    }
    // A reply of the wrong type counts as a failure too, so the logged code can be 0.
    if (msg->Rsp->code != 0 || !msg->RspAs<MsgRspGetPassProgress>()) {
        DebugLogger::LogError("获取通行证进度失败:" + std::to_string(msg->Rsp->code));
        return;
    }
    DebugLogger::Log("获取通行证进度成功");
}

void LoginPassCore::OnRspUnlockPassPayAward(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!msg) {
        return;
    }
    // A failed unlock is logged without a message to the player.
    if (msg->Rsp->code != 0) {
        DebugLogger::LogError("解锁高阶通行证失败:" + std::to_string(msg->Rsp->code));
        return;
    }
    DebugLogger::Log("解锁高阶通行证成功");
    // _unlockPayAward is not set here; it changes in UpdateUI, once the variable carries the new
    // paid states.
    ShowMessage("battlepass_login_text_8");
    if (form_.page) {
        RedDotMgr::Instance()->UpdateLoginBPRed();
    }
}

void LoginPassCore::OnRspReceivePassRewards(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!msg) {
        return;
    }
    if (msg->Rsp->code != 0) {
        DebugLogger::LogError("领取奖励失败:" + std::to_string(msg->Rsp->code));
        return;
    }
    // The claimed rows change with the next variable push; this reply only confirms the claim to
    // the player.
    ShowMessage("jihuoma_succeed");
    if (form_.page) {
        RedDotMgr::Instance()->UpdateLoginBPRed();
    }
}

}  // namespace wendle
