// The hero choice dialog: its mode, its cards, the pick and the close with its two updates.
#include "heroes/ui/recruit/UIHeroChoiceDialog.h"

#include <any>
#include <string>

#include "activities/LotteryMgr.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/ui/recruit/UIHeroChoiceItem.h"
#include "player/StoreMgr.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Shows a list of heroes as cards and stores the one picked, for either the store's pack or the
// lottery, depending on the integer the dialog is opened with. Enabling reads that mode, hooks the
// cards' shared click action and fills the cards; a click stores the hero in the manager for the
// mode and closes. Closing fires two update events, whether or not a hero was picked.
constexpr const char* kCard = "goHeroTemplate";  ///< a row template

// Sends the dialog to StoreMgr for its list and its pick; other values, the default 0 included,
// use LotteryMgr.
constexpr int32_t kPackMode = 1;

/// The mode a context asks for: its 32-bit integer payload; 0 without one.
int32_t ModeOf(const UIContex* ctx) {
    // The pointer form of any_cast gives null on another type instead of throwing, so a payload
    // that is not exactly int32_t counts as mode 0.
    const int32_t* mode = ctx ? std::any_cast<int32_t>(&ctx->customContex) : nullptr;
    return mode ? *mode : 0;
}

}  // namespace

// The choice's widgets, each named once: the mask and the close (both close it), the cards' parent and the hidden card
// template.
const BindTable<UIHeroChoiceDialog>& UIHeroChoiceDialog::Bindings() {
    static const BindTable<UIHeroChoiceDialog> table = [] {
        using U = UIHeroChoiceDialog;
        using K = eng::WidgetKind;
        return BindTable<U>{
            Bind::Widget(eng::WidgetRow{"imgMask", K::Btn, {}}, static_cast<eng::SceneObject * U::*>(nullptr),
                         &U::OnClickClose),
            Bind::Object("goHeroContent", &U::_goLayout),
            Bind::Widget(eng::WidgetRow{kCard, K::Registered, "UIHeroChoiceItem"}, &U::_goTemp),
            Bind::OnClick("btnClose", &U::OnClickClose),
        };
    }();
    return table;
}

// How the widgets are laid out: the hero card template saved hidden.
const LayoutHintTable& UIHeroChoiceDialog::LayoutHints() {
    static const LayoutHintTable hints = [] {
        eng::WidgetRow row0 = HiddenHint(kCard);
        return LayoutHintTable{std::move(row0)};
    }();
    return hints;
}

void UIHeroChoiceDialog::RegisterClass() {
    // The binding table names the template's class "UIHeroChoiceItem", so the card class is
    // registered along with the dialog.
    UIHeroChoiceItem::RegisterClass();
    RegisterBoundWithHints<UIHeroChoiceDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIHeroChoiceDialog::Awake() {
    CGameUI::Awake();
    widget_show::SetShown(_goTemp.get(), false);
}

void UIHeroChoiceDialog::OnUIEnable() {
    // Read before the cards are built: the mode picks the id list and is handed to each card's
    // Show.
    _paramNumber = ModeOf(uicontext.get());
    // One action serves all cards and captures this dialog, so it must be cleared when the dialog
    // is disabled.
    UIHeroChoiceItem::ClickAction() = [this](int32_t heroId) { OnClickTab(heroId); };
    InitChoiceView(_paramNumber == kPackMode ? StoreMgr::Instance()->GetChoiceHeroIDs()
                                             : LotteryMgr::Instance()->GetChoiceHeroIDs());
}

void UIHeroChoiceDialog::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    UIHeroChoiceItem::ClickAction() = nullptr;
}

void UIHeroChoiceDialog::InitChoiceView(const std::vector<int32_t>& heroIds) {
    // Hides the cards of an earlier opening first: after 5 heroes, a list of 3 shows cards 0 to 2
    // again and leaves 3 and 4 hidden.
    for (const eng::Ref<UIHeroChoiceItem>& card : _listItem) {
        widget_show::SetShown(card.get(), false);
    }
    UIHeroChoiceItem* tmpl = _goTemp.get();
    eng::SceneObject* parent = _goLayout.get();
    for (size_t i = 0; i < heroIds.size(); ++i) {
        // Cards are made only past the number already held and are reused at later openings.
        if (i >= _listItem.size()) {
            if (!tmpl || !parent) {
                return;
            }
            eng::SceneObject* copy = eng::Instantiate(tmpl->GameObject(), &parent->transform());
            if (copy) {
                copy->SetName("hero" + std::to_string(i));  // one name per card
            }
            // A null entry is kept when no card could be made, so index i in the list still
            // matches heroIds[i]; that hero is skipped below.
            _listItem.emplace_back(copy ? copy->GetComponent<UIHeroChoiceItem>() : nullptr);
        }
        if (UIHeroChoiceItem* card = _listItem[i].get()) {
            widget_show::SetShown(card, true);
            card->Show(heroIds[i], _paramNumber);
        }
    }
}

void UIHeroChoiceDialog::OnClickTab(int32_t heroId) {
    if (_paramNumber == kPackMode) {
        StoreMgr::Instance()->SetChoiceHeroID(heroId);
    } else {
        LotteryMgr::Instance()->SetChoiceHeroID(heroId);
    }
    // The pick is stored before the close, so handlers of the events fired there can already read
    // the new choice.
    OnClickClose();
}

void UIHeroChoiceDialog::OnClickClose() {
    Close();
    CEventManager::FireEvent(EventSender(this), CEvent::UpdateHeroPreview{true});
    CEventManager::FireEvent(EventSender(this), CEvent::UpdateMainHeroIcon{});
}

}  // namespace wendle
