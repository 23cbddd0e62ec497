// The confirmation of the card conversion: its widgets, the two cells, the request and its reply.
#include "player/ui/commander/UITimeCommanderTipDialog.h"

#include <any>
#include <string>

#include "app/ports/DialogsPort.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroCardData.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/messages/HeroMessages.gen.h"
#include "player/LockedSend.h"
#include "player/ui/commander/CommanderBookItemCell.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIPopupReward.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// Shows the source card and, if one was chosen, the target card, then sends a targeted or a random
// conversion and reports its outcome. Opening runs Intialize, which copies the two cards out of
// the context; the confirm button reads them from that list, never from the context again. The
// reply comes back through a callback into OnConvertDown, which fires an event, shows rewards and
// a message, and disposes the dialog. The alive_ flag is shared with that callback, so a reply
// that arrives after destruction does not reach the dialog.
std::shared_ptr<HeroCardData> CardArg(const UIContex* ctx, size_t i) {
    if (!ctx || i >= ctx->args.size()) {
        return nullptr;
    }
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The match is
    // exact: an argument stored as a raw HeroCardData pointer also counts as no card.
    const auto* card = std::any_cast<std::shared_ptr<HeroCardData>>(&ctx->args[i]);
    return card ? *card : nullptr;
}

constexpr const char* kCells[] = {"goCommanderBookItemCell1", "goCommanderBookItemCell2"};  ///< the two card cells

}  // namespace

// The confirmation's widgets, each named once: the title, the confirm button with its label, the other button, the
// two card cells, the random placeholder and the close button.
const BindTable<UITimeCommanderTipDialog>& UITimeCommanderTipDialog::Bindings() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const BindTable<UITimeCommanderTipDialog> table = [] {
        using D = UITimeCommanderTipDialog;
        const std::string confirm = "btn1";
        return BindTable<D>{
            Bind::Text("txtTitle", &D::_txtTitle),
            Bind::Button(confirm, &D::_btn1, &D::OnClickBtn1),
            Bind::Text(confirm + "/txt1", &D::_txt1),
            Bind::Button("btn0", &D::_btn0, &D::OnClickBtn0),
            Bind::Part(kCells[0], &D::_commanderBookItemCell1),
            Bind::Part(kCells[1], &D::_commanderBookItemCell2),
            Bind::Object("goheroItemB", &D::_goheroItemB),
            Bind::OnClick<D>("btnClose", &D::OnClickClose),
        };
    }();
    return table;
}

// How the widgets are laid out: each card cell's own widgets, its name and description among them.
const LayoutHintTable& UITimeCommanderTipDialog::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable t;
        // Runs over the same kCells names that Bindings uses, so a renamed cell stays consistent
        // in both tables.
        for (const char* cell : kCells) {
            Append(t, PartHints(CommanderBookItemCell::Widgets(cell, true, false), cell));
        }
        return t;
    }();
    return hints;
}

void UITimeCommanderTipDialog::RegisterClass() {
    RegisterBoundWithHints<UITimeCommanderTipDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UITimeCommanderTipDialog::Awake() {
    CGameUI::Awake();
    SetText(_txt1, Localization::GetText("link_to_device_confirm"));
    SetText(_txtTitle, Localization::GetText("shop_name_text_2306"));
}

// The flag is cleared before the base teardown. From then on a late reply finds it false, even
// while the object's memory still exists and the weak pointer can still be locked.
void UITimeCommanderTipDialog::OnDestroy() {
    *alive_ = false;
    CGameUI::OnDestroy();
}

void UITimeCommanderTipDialog::OnUIEnable() { Intialize(); }

void UITimeCommanderTipDialog::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UITimeCommanderTipDialog::OnClickClose() { Dispose(); }

void UITimeCommanderTipDialog::OnClickBtn0() {}

void UITimeCommanderTipDialog::Intialize() {
    // Leaves exactly two slots, with null for a missing or mistyped argument, so the indexing
    // below is valid even with an empty context.
    _intiHeroDataList = {CardArg(uicontext.get(), 0), CardArg(uicontext.get(), 1)};
    const std::shared_ptr<HeroCardData>& source = _intiHeroDataList[0];
    const std::shared_ptr<HeroCardData>& target = _intiHeroDataList[1];
    if (CommanderBookItemCell* cell = _commanderBookItemCell1.get()) {
        cell->SetInfo(CommanderBookItemCell::kSourceList, source, false);
        cell->SetNameAndDes();
    }
    // The placeholder and the second cell exclude each other: with no target the placeholder shows
    // and the cell is hidden, with a target it is the reverse.
    SetShown(_goheroItemB.get(), !target);
    SetShown(_commanderBookItemCell2, static_cast<bool>(target));
    if (CommanderBookItemCell* cell = _commanderBookItemCell2.get(); cell && target) {
        cell->SetInfo(CommanderBookItemCell::kSourceList, target, false);
        cell->SetNameAndDes();
    }
    // Writes the fixed title over the localized one that Awake sets.
    SetText(_txtTitle, kTitle);
}

void UITimeCommanderTipDialog::OnClickBtn1() {
    // The list is empty until Intialize has run, hence the size checks here and for the target.
    const std::shared_ptr<HeroCardData> source = _intiHeroDataList.empty() ? nullptr : _intiHeroDataList[0];
    // Without a source nothing is sent, no lock is taken and the dialog stays open.
    if (!source) {
        return;
    }
    const std::shared_ptr<HeroCardData> target = _intiHeroDataList.size() > 1 ? _intiHeroDataList[1] : nullptr;
    std::shared_ptr<CSTcpMsgReq> req;
    // The target alone decides the kind of request. The source is named by its ID(), the target by
    // its CfgID(): what is asked for is a kind of card, not a particular one.
    if (target) {
        auto targeted = CSTcpMsgReq::Create<MsgReqTargetConvertHeroCard>();
        targeted->source_id = source->ID();
        targeted->target_type = target->CfgID();
        req = std::move(targeted);
        convertType = 2;
    } else {
        auto random = CSTcpMsgReq::Create<MsgReqRandomConvertHeroCard>();
        random->source_id = source->ID();
        random->target_type = 0;
        req = std::move(random);
        convertType = 1;
    }
    // The callback holds the flag weakly, so a pending request does not prolong its life.
    std::weak_ptr<bool> alive = alive_;
    SendLocked(
        std::move(req),
        [this, alive](const std::shared_ptr<CSTcpMsg>& msg) {
            // Comes before the alive check, so the screen lock is released even when the dialog is
            // already gone.
            ReleaseLock(kLock);
            if (const auto a = alive.lock(); a && *a) {
                OnConvertDown(msg);
            }
        },
        LockedSend{kLock});
}

void UITimeCommanderTipDialog::OnConvertDown(const std::shared_ptr<CSTcpMsg>& msg) {
    // A missing message or response counts as -1 and takes the failure branch, so msg is known to
    // be non-null wherever the code is 0.
    const auto code = [&msg]() -> int32_t {
        if (!msg || !msg->Rsp) {
            return -1;
        }
        return msg->Rsp->code;
    }();
    if (code == 0) {
        // Fired for a random conversion as well, despite the event's name.
        CEventManager::FireEvent(EventSender(this), CEvent::TargetConvertHeroCardDown());
        std::vector<JCItemData> rewards;
        // The reply's own type selects the reward list; convertType is not consulted. If neither
        // type matches or the data is absent, the list stays empty: no popup appears, but the
        // success message still does.
        if (const auto rsp = msg->RspAs<MsgRspTargetConvertHeroCard>(); rsp && rsp->data) {
            rewards = rsp->data->rewards;
        } else if (const auto r = msg->RspAs<MsgRspRandomConvertHeroCard>(); r && r->data) {
            rewards = r->data->rewards;
        }
        if (!rewards.empty()) {
            UIPopupReward::Show(std::move(rewards), EUIPopupRewardBgType::Blue, EUIPopupRewardType::None, nullptr,
                                nullptr, 0, nullptr);
        }
        DialogsPort::Current()->ShowMessage(Localization::GetText("herocard_switch_11"),
                                            static_cast<int32_t>(EMessageTipsStyle::IDLE));
    } else {
        DialogsPort::Current()->ShowMessage(Localization::GetText("herocard_switch_12"),
                                            static_cast<int32_t>(EMessageTipsStyle::IDLE));
    }
    // Reached on failure too, so another attempt means opening the dialog again.
    Dispose();
}

}  // namespace wendle
