// One symbol of the sending dialog's member panel: its layout fields, its count and its send button.
#include "activities/ui/events/collect_symbol/UISendSymbolDisplayItem.h"

#include <string>
#include <vector>

#include "activities/CollectSymbolMgr.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupMessage.h"

namespace wendle {
namespace {

using T = UISendSymbolDisplayItem;

// Shows how many of one symbol the player holds and starts a send to the member on display.
// UpdateUI caches the count and the member, and OnSendClick works from both, so a press before the
// first UpdateUI has no member to name. A press that passes the checks only fires
// SelectedSendSymbol; the dialog then asks for confirmation, and the request is made from there.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    // The class name and _symbolType appear as the same strings in UISendSymbol::LayoutHints,
    // which gives each display its index, so a rename has to be made in both.
    table.Register<T>(
        "UISendSymbolDisplayItem",
        {MemberComponentRef<eng::Text, &T::_txtCnt>("_txtCnt", "Text"),
         MemberComponentRef<eng::Button, &T::_btnSend>("_btnSend", "Button"),
         MemberComponentRef<GrayGraphics, &T::_grayGraphics>("_grayGraphics", "GrayGraphics"),
         Int32<T>(
             "_symbolType", [](const T& t) { return t._symbolType; }, [](T& t, int32_t v) { t._symbolType = v; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

UISendSymbolDisplayItem::~UISendSymbolDisplayItem() = default;

void UISendSymbolDisplayItem::Awake() {
    if (eng::Button* b = _btnSend.get()) {
        b->onClick.AddListener([this] { OnSendClick(); });
    }
}

// The index comes from the layout, so it is checked at run time; the flag limits the error to one
// log line for each display.
bool UISendSymbolDisplayItem::ValidType() {
    if (_symbolType >= 0 && _symbolType < CollectSymbolMgr::kSymbols) {
        return true;
    }
    if (!badTypeLogged_) {
        badTypeLogged_ = true;
        eng::Logger::Write(eng::LogType::Error,
                           "UISendSymbolDisplayItem: symbol index " + std::to_string(_symbolType) + " is not 0 to 3");
    }
    return false;
}

void UISendSymbolDisplayItem::UpdateUI(const std::shared_ptr<CJsonAllianceMember>& member) {
    // Starting from zero covers both failures below: a bad index, and a count list too short for
    // it. Index 3 with three counts shows 0 and turns grey.
    _cnt = 0;
    if (ValidType()) {
        const std::vector<int32_t> counts = CollectSymbolMgr::Instance()->GetSymbolCnt();
        if (static_cast<size_t>(_symbolType) < counts.size()) {
            _cnt = counts[static_cast<size_t>(_symbolType)];
        }
    }
    if (eng::Text* t = _txtCnt.get()) {
        t->SetText(Localization::GetText("symbol_text_6", _cnt));
    }
    if (GrayGraphics* grey = _grayGraphics.get()) {
        grey->SetGray(_cnt < 1);
    }
    _member = member;
}

void UISendSymbolDisplayItem::OnSendClick() {
    // The player's own stock is checked before the daily limit, so someone with none of this
    // symbol gets symbol_text_21 even when the limit is used up as well.
    if (_cnt < 1) {
        UIPopupMessage::Show(Localization::GetText("symbol_text_21"), EMessageTipsStyle::ERROR);
        return;
    }
    CollectSymbolMgr* mgr = CollectSymbolMgr::Instance();
    // Read from the manager at the press, unlike _cnt, which dates from the last UpdateUI.
    if (mgr->SendCnt() >= mgr->SendCntLimit()) {
        UIPopupMessage::Show(Localization::GetText("symbol_text_22"), EMessageTipsStyle::ERROR);
        return;
    }
    CEventManager::FireEvent(EventSender(this), CEvent::SelectedSendSymbol(_member, _symbolType));
}

}  // namespace wendle
