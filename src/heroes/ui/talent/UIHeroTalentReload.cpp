// The pending rolled talent dialog.
#include "heroes/ui/talent/UIHeroTalentReload.h"

#include <any>

#include "config/tables/TalentData.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/UIHeroBagItemData.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Shows a hero's pending rolled talent beside the one in use and lets the player adopt or drop it.
// Enabling fills both sides from the hero in the payload and starts listening for talent changes.
// Adopting only sends a request, and the dialog stays open until the confirming event arrives.
// Dropping clears the pending talent and closes at once.
constexpr const char* kCurStem = "CurTalent";  ///< the talent held, in its line
constexpr const char* kCurLine = "goCurName";
constexpr const char* kNewStem = "Talent";  ///< the talent rolled, in its line
constexpr const char* kNewLine = "goName";

}  // namespace

// The pending talent's widgets, each named once: the current talent's title and its widgets, the rolled talent's
// widgets, keep and abandon.
const BindTable<UIHeroTalentReload>& UIHeroTalentReload::Bindings() {
    static const BindTable<UIHeroTalentReload> table = [] {
        using U = UIHeroTalentReload;
        BindTable<U> t{Bind::Text("txtCurTalentTitle", &U::_txtCurTalentTitle)};
        Append(t, TalentWidgets::BoundRows(kCurStem, kCurLine, &U::_curTalent));
        Append(t, TalentWidgets::BoundRows(kNewStem, kNewLine, &U::_newTalent));
        t.push_back(Bind::OnClick("btnConfirm", &U::OnClickConfirm));
        t.push_back(Bind::OnClick("btnAbandon", &U::OnClickAbandon));
        return t;
    }();
    return table;
}

// How the widgets are laid out: each talent's name and level in their line after its icon.
const LayoutHintTable& UIHeroTalentReload::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable t = TalentWidgets::LayoutRows(kCurStem, kCurLine);
        Append(t, TalentWidgets::LayoutRows(kNewStem, kNewLine));
        return t;
    }();
    return hints;
}

void UIHeroTalentReload::RegisterClass() {
    RegisterBoundWithHints<UIHeroTalentReload, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIHeroTalentReload::OnUIEnable() {
    const auto* payload = Payload<std::shared_ptr<UIHeroBagItemData>>();
    // Without a payload no handler is registered and no hero is set, so confirm does nothing and
    // abandon just closes.
    if (!payload || !*payload) {
        return;
    }
    // Removes what an earlier enable registered, so one event does not run the handler twice.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::HeroTalentChange>([this](const EventSender&, const CEvent::HeroTalentChange& e) {
        // The other kinds of talent change leave the dialog open.
        if (e.type == CEvent::HeroTalentChange::eType::Confirm) {
            Dispose();
        }
    });
    _openParam = *payload;
    _heroData = _openParam->GetHeroData();
    if (!_heroData) {
        return;
    }
    HeroData& hero = *_heroData;
    widget_show::SetText(_txtCurTalentTitle.get(),
                         Localization::GetText("herotalent_text_17", hero.TalentUsingIndex()));
    // Index 2 means the second talent is in use; any other index shows the first.
    if (const auto talent =
            hero.TalentUsingIndex() == 2 ? hero.GetHeroSecondTalentSkill() : hero.GetHeroTalentSkill()) {
        _curTalent.Show(*talent);
    }
    _talentData = hero.GetHeroUnUseTalentSkill();
    // With no pending talent the right-hand widgets are left as they are.
    if (_talentData) {
        _newTalent.Show(*_talentData);
    }
}

// The handler captures this dialog, so it must not stay registered once the dialog is disabled.
void UIHeroTalentReload::OnUIDisable() { CEventManager::UnregEventHandler(this); }

// Sends the talent index in use along with the hero's id. Closing is left to the event handler set
// in OnUIEnable.
void UIHeroTalentReload::OnClickConfirm() {
    if (_heroData) {
        HeroMgr::Instance()->ReqHeroConfirmTalent(true, _heroData->TalentUsingIndex(), _heroData->ID());
    }
}

void UIHeroTalentReload::OnClickAbandon() {
    // Only the clearing needs a hero; the dialog closes either way.
    if (_heroData) {
        _heroData->ClearHeroUnUseTalentSkill();
    }
    Dispose();
}

}  // namespace wendle
