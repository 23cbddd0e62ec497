// The members of the confirmation dialogs' template, for the two classes' own files only.
#pragma once

#include <iterator>
#include <string_view>
#include <vector>

#include "app/Global.h"
#include "app/platform/PlatformBridge.h"
#include "app/ports/LaunchKFPort.h"
#include "config/items/JCItemData.gen.h"
#include "engine/core/GlobalState.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/ConfirmationDialog.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/SupportContact.h"
#include "ui/framework/WidgetBinding.h"
#include "util/game/UtilityLayout.h"

namespace wendle {
namespace confirmation_detail {

/// The static state of one confirmation class.
template <class Self>
struct Statics {
    typename ConfirmationDialog<Self>::ShowContex _showCtx;  ///< the one shared content (sic)
    eng::Ref<Self> _instance;                                ///< the loaded dialog
    typename ConfirmationDialog<Self>::CachedTexts texts;    ///< the prepared variants' texts
};

// The static calls and the loaded dialog meet only here: `_Show` writes the content before any
// dialog need exist, and the dialog's own methods read it back through the same instantiation for
// `Self`.
template <class Self>
Statics<Self>& S() {
    return eng::Global<Statics<Self>>();
}

}  // namespace confirmation_detail

// Builds the table on the first call and keeps it for the process, so references to it stay valid.
// `btn0` reports `Button1` and `btn1` reports `Button2`: the widget names count from 0, the enum's
// buttons from 1.
template <class Self>
const std::vector<BoundWidget<Self>>& ConfirmationDialog<Self>::Bindings() {
    static const BindTable<Self> table = [] {
        using D = ConfirmationDialog<Self>;
        // The rows are typed on the template, not on `Self`, because the member pointers taken
        // here belong to the template's own members and private click handlers.
        BindTable<D> rows{
            Bind::Text("txtTitle", &D::txtTitle),
            Bind::Text("txtDesc", &D::txtDesc),
            Bind::OnClick("btnClose", &D::OnClickClose),
            Bind::Button("btn0", &D::btn0, &D::OnClickButton1),
            Bind::Text("txt0", &D::txt0),
            Bind::Button("btn1", &D::btn1, &D::OnClickButton2),
            Bind::Text("txt1", &D::txt1),
            Bind::Object("goContainer", &D::goContainer),
            Bind::Object("goBtnContainer", &D::goBtnContainer),
        };
        // Each row is converted from the template's row type to that of `Self`, moving its
        // contents; `rows` is a local that is not used again.
        return BindTable<Self>(std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    }();
    return table;
}

template <class Self>
void ConfirmationDialog<Self>::Open0(const std::string& title, const std::string& content, Callback callback) {
    _Show(title, content, 0, {}, {}, std::move(callback));
}

template <class Self>
void ConfirmationDialog<Self>::Open1(const std::string& title, const std::string& content, const std::string& btnTxt,
                                     Callback callback) {
    _Show(title, content, 1, btnTxt, {}, std::move(callback));
}

template <class Self>
void ConfirmationDialog<Self>::Open2(const std::string& title, const std::string& content, const std::string& btnTxt1,
                                     const std::string& btnTxt2, Callback callback) {
    _Show(title, content, 2, btnTxt1, btnTxt2, std::move(callback));
}

// Replaces all six fields on each call, so nothing of an earlier dialog shows through. The content
// must be stored before the dialog is touched, since both branches end in `_ShowContent`, which
// reads only the stored copy.
template <class Self>
void ConfirmationDialog<Self>::_Show(const std::string& title, const std::string& content, int32_t btnCnt,
                                     const std::string& btnTxt1, const std::string& btnTxt2, Callback callback) {
    auto& s = confirmation_detail::S<Self>();
    s._showCtx.Title = title;
    s._showCtx.Content = content;
    s._showCtx.BtnCnt = btnCnt;
    s._showCtx.BtnTxt1 = btnTxt1;
    s._showCtx.BtnTxt2 = btnTxt2;
    s._showCtx.Action = std::move(callback);
    // A loaded dialog is refilled in place, hidden or not. A disposed one counts as not loaded and
    // a new one is opened; with no current manager the content is stored but nothing is shown.
    if (Self* dlg = s._instance.get(); dlg && !dlg->disposed()) {
        dlg->_ShowContent();
    } else if (CUIManager* mgr = CUIManager::Current()) {
        // The class is registered just before it is opened, so callers need no set-up call of
        // their own.
        Self::RegisterClass();
        mgr->template OpenUI<Self>(nullptr, true);
    }
}

template <class Self>
void ConfirmationDialog<Self>::ClosePop() {
    if (Self* dlg = confirmation_detail::S<Self>()._instance.get()) {
        dlg->_DoClick(EButtonType::None);
    }
}

template <class Self>
Self* ConfirmationDialog<Self>::Instance() {
    return confirmation_detail::S<Self>()._instance.get();
}

template <class Self>
const typename ConfirmationDialog<Self>::ShowContex& ConfirmationDialog<Self>::_showCtx() {  // (sic)
    return confirmation_detail::S<Self>()._showCtx;
}

template <class Self>
const typename ConfirmationDialog<Self>::CachedTexts& ConfirmationDialog<Self>::cachedTexts() {
    return confirmation_detail::S<Self>().texts;
}

// Looks its texts up again on each call, because the button text depends on the item: with no
// item, or one of another kind, it is "btn_buy_credits" filled with the credits label. The
// callback is passed on as it came, so without one the button only closes the dialog.
template <class Self>
void ConfirmationDialog<Self>::ShowBuyCredits(Callback callback, const JCItemData* itemData) {
    CachedTexts& t = confirmation_detail::S<Self>().texts;
    const std::string label = Localization::GetText("credits_label");
    t._buyCreditsTitle = Localization::GetText("tip");
    t._buyCreditsContent = Localization::GetText("no_credits_to_pay", label);
    t._buyCreditsBtn = Localization::GetText("btn_buy_credits", label);
    if (itemData) {
        const EType kind = itemData->BigType();
        if (kind == EType::TYPE_CHANGE_CREDIT || kind == EType::TYPE_CREDIT || kind == EType::TYPE_TICKET) {
            t._buyCreditsBtn = Localization::GetText("btn_recharge");
        }
    }
    Open1(t._buyCreditsTitle, t._buyCreditsContent, t._buyCreditsBtn, std::move(callback));
}

template <class Self>
void ConfirmationDialog<Self>::ShowBuyTicket(Callback callback) {
    CachedTexts& t = confirmation_detail::S<Self>().texts;
    t._buyTicketTitle = Localization::GetText("tip");
    t._buyTicketContent = Localization::GetText("recharge_text_5");
    t._buyTicketBtn = Localization::GetText("btn_ok");
    // The default action is put in only when the caller gave none; a caller's callback replaces it
    // entirely and must open the charge page itself if that is wanted.
    if (!callback) {
        callback = [](EButtonType bt) {
            if (bt != EButtonType::None) {
                Global::ShowPay(false, true);
            }
        };
    }
    Open1(t._buyTicketTitle, t._buyTicketContent, t._buyTicketBtn, std::move(callback));
}

template <class Self>
void ConfirmationDialog<Self>::ShowBuyMonthCard(Callback callback) {
    CachedTexts& t = confirmation_detail::S<Self>().texts;
    // The title stands for all three texts: once it is filled, none of them is looked up again, so
    // they keep the wording of the first successful lookup.
    if (t._buyMonthCardTitle.empty()) {
        t._buyMonthCardTitle = Localization::GetText("tip");
        t._buyMonthCardContent = Localization::GetText("monthcardtips4");
        t._buyMonthCardBtn = Localization::GetText("btn_buy");
    }
    if (!callback) {
        callback = [](EButtonType bt) {
            if (bt != EButtonType::None) {
                // The manager is fetched when the button is pressed, not when the offer is shown,
                // so the callback holds no pointer that could go stale in between.
                if (CUIManager* mgr = CUIManager::Current()) {
                    mgr->OpenUI("UIMonthlyPassDialog", nullptr, true);
                }
            }
        };
    }
    Open1(t._buyMonthCardTitle, t._buyMonthCardContent, t._buyMonthCardBtn, std::move(callback));
}

// Tries the ways to support in order and stops at the first that applies: the host's page, the
// support screen, then a one-button dialog with a contact line.
template <class Self>
void ConfirmationDialog<Self>::ShowFB() {
    PlatformBridge* bridge = PlatformBridge::Instance();
    if (bridge && bridge->IsVostra()) {
        LaunchKFPort::Current()->LaunchKF();
        return;
    }
    // Without a bridge the channel is empty and matches none of the names below, so the `bridge`
    // use in the next branch is never reached with null.
    const std::string channel = bridge ? bridge->GetChannel() : std::string();
    if (channel == "google" || channel == "googleru" || channel == "iosglobal") {
        bridge->SupportShow();
        return;
    }
    std::string content = Localization::GetText("faq_desc");
    const SupportContact& contact = SupportContact::Get();
    // For "oppo" the text ends in a colon and the e-mail address, for "xiaomi" it stays as it is,
    // and for any other channel, an empty one included, "QQ:" and the account follow.
    if (channel == "oppo") {
        content += ":" + contact.email;
    } else if (channel != "xiaomi") {
        content += "QQ:" + contact.account;
    }
    Open1(Localization::GetText("faq_title"), content, Localization::GetText("btn_ok"), nullptr);
}

template <class Self>
void ConfirmationDialog<Self>::Awake() {
    CGameUI::Awake();
    // From here on `_Show` refills this dialog instead of opening another.
    confirmation_detail::S<Self>()._instance = static_cast<Self*>(this);
}

template <class Self>
void ConfirmationDialog<Self>::OnUIEnable() {
    _ShowContent();
}

template <class Self>
void ConfirmationDialog<Self>::_ShowContent() {
    if (disposed()) {
        return;
    }
    // Returns after activating, because the nested call through `OnUIEnable` has already filled
    // the dialog and fired the event; going on would do both twice.
    if (!IsShow()) {
        // The activation runs `OnUIEnable`, which fills the dialog.
        this->GameObject().SetActive(true);
        return;
    }
    const ShowContex& ctx = confirmation_detail::S<Self>()._showCtx;  // (sic)
    if (txtTitle) {
        txtTitle->SetText(ctx.Title);
    }
    if (txtDesc) {
        txtDesc->SetText(ctx.Content);
    }
    // With `BtnCnt` 0 the row and both buttons are hidden, with 1 only `btn0` shows, with 2 both
    // do. Each state is set on every fill, as the last call may have left another.
    if (goBtnContainer) {
        goBtnContainer->SetActive(ctx.BtnCnt > 0);
    }
    if (btn0) {
        btn0->SetActive(ctx.BtnCnt > 0);
    }
    if (btn1) {
        btn1->SetActive(ctx.BtnCnt > 1);
    }
    if (ctx.BtnCnt > 0) {
        if (txt0) {
            txt0->SetText(ctx.BtnTxt1);
        }
        if (txt1) {
            txt1->SetText(ctx.BtnTxt2);
        }
    }
    // Comes after the texts and the visible buttons are set, since the layout is measured from
    // them.
    if (goContainer) {
        Utility::RebuildLayout(&goContainer->transform());
    }
    FireEvent(CEvent::UIEnableEvent(eng::Ref<CGameUI>(this)));
}

// Closes first, so a callback that opens this dialog again is not undone by a late `Close`. After
// closing, only the static state is used and no member of the dialog.
template <class Self>
void ConfirmationDialog<Self>::_DoClick(EButtonType bt) {
    Close();
    // A copy: the callback may open the dialog again with a callback of its own.
    Callback action = confirmation_detail::S<Self>()._showCtx.Action;
    if (action) {
        action(bt);
    }
}

// Clears the reference only when it points to this dialog or is already empty; a newer dialog that
// has put itself there in `Awake` stays registered.
template <class Self>
void ConfirmationDialog<Self>::OnDestroy() {
    CGameUI::OnDestroy();
    auto& s = confirmation_detail::S<Self>();
    if (s._instance.get() == static_cast<Self*>(this) || !s._instance) {
        s._instance = nullptr;
    }
}

}  // namespace wendle
