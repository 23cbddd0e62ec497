// The confirmation panel of the sending dialog: its layout fields, its fill and its three buttons.
#include "activities/ui/events/collect_symbol/UISendSymbolConfirm.h"

#include <string>

#include "activities/CollectSymbolMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "util/text/SafeNameText.h"

namespace wendle {
namespace {

using T = UISendSymbolConfirm;

/// Where the four symbols' icons are.
constexpr const char* kIconRoot = "Assets/ArtResources/Textures/Atlas/CollectSymbols/";

// Shows one symbol and the member it would go to, and reports the player's decision as an event.
// UpdateUI stores both values before it fills the widgets, and the button handlers send exactly
// those stored values, so it has to be called for each new choice before the panel is used. The
// panel neither sends anything nor hides itself; UISendSymbol does both in answer to the events.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UISendSymbolConfirm",
                      {MemberComponentRef<eng::Button, &T::_btnClose>("_btnClose", "Button"),
                       MemberComponentRef<eng::Text, &T::_txtTitle>("_txtTitle", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtContent>("_txtContent", "Text"),
                       MemberComponentRef<eng::Button, &T::_btnCancel>("_btnCancel", "Button"),
                       MemberComponentRef<eng::Button, &T::_btnConfirm>("_btnConfirm", "Button"),
                       MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image"),
                       MemberComponentRef<eng::Text, &T::_playerLevel>("_playerLevel", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtPlayerName>("_txtPlayerName", "Text")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

UISendSymbolConfirm::~UISendSymbolConfirm() = default;

void UISendSymbolConfirm::Awake() {
    // Close and cancel mean the same here and share one handler. Either button may be absent from
    // the layout, hence the test for null.
    for (eng::Button* b : {_btnClose.get(), _btnCancel.get()}) {
        if (b) {
            b->onClick.AddListener([this] { OnCloseClick(); });
        }
    }
    if (eng::Button* b = _btnConfirm.get()) {
        b->onClick.AddListener([this] { OnConfirmClick(); });
    }
}

void UISendSymbolConfirm::UpdateUI(const std::shared_ptr<CJsonAllianceMember>& member, int32_t symbolType) {
    _member = member;
    _symbolType = symbolType;
    // Icon names count from 1, so index 3 loads ui_cjjz_icon_04_s. An index out of range leaves
    // the earlier icon, but it is still stored and sent on confirming, and UISendSymbol turns it
    // down if it has no entry in the id list.
    if (symbolType >= 0 && symbolType < CollectSymbolMgr::kSymbols) {
        ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), "ui_cjjz_icon_0" + std::to_string(symbolType + 1) + "_s",
                                            kIconRoot, false, 1);
    }
    if (eng::Text* t = _playerLevel.get()) {
        // Without a member the texts are emptied, so the level and name of the one shown before do
        // not linger.
        t->SetText(member ? std::to_string(member->lev) : std::string());
    }
    if (eng::Text* t = _txtPlayerName.get()) {
        t->SetText(member ? text::SafeNameText(member->name) : std::string());
    }
}

void UISendSymbolConfirm::OnCloseClick() {
    // The member goes with the event because the dialog reopens the detail panel for it.
    CEventManager::FireEvent(EventSender(this), CEvent::CloseUISendSymbolConfirm(_member));
}

void UISendSymbolConfirm::OnConfirmClick() {
    // Nothing is checked here: the daily limit, a null member and the index range are all tested
    // in UISendSymbol::OnConfirmSendSymbol.
    CEventManager::FireEvent(EventSender(this), CEvent::ConfirmSendSymbol(_member, _symbolType));
}

}  // namespace wendle
