// One member row of the sending dialog's list: its layout fields, its fill and its click.
#include "activities/ui/events/collect_symbol/UISendSymbolItem.h"

#include <string>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "foundation/design/AnyRef.h"
#include "net/records/AllianceRecords.gen.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "util/text/SafeNameText.h"

namespace wendle {
namespace {

using T = UISendSymbolItem;

// Ties one alliance member to one list row, from layout binding to click. SetFillParam stores the
// member in _showMember and has SetContent draw it, while OnEnable wires the button to OnClick,
// which fires SelectedSendPlayer with whatever member is stored by then. Refilling a row therefore
// changes what its click picks without rewiring the button.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UISendSymbolItem", {MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image"),
                                           MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                                           MemberComponentRef<eng::Text, &T::_txtLevel>("_txtLevel", "Text"),
                                           MemberComponentRef<eng::Button, &T::btnClick>("btnClick", "Button")});
}

// The constant exists for its initializer, which hands RegisterFields to the type table; its value
// is not read here, hence maybe_unused.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

UISendSymbolItem::~UISendSymbolItem() = default;

void UISendSymbolItem::OnEnable() {
    // A reused row drops the handlers it had before, so one click never picks two members.
    if (eng::Button* b = btnClick.get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { OnClick(); });
    }
}

void UISendSymbolItem::OnClick() {
    CEventManager::FireEvent(EventSender(this), CEvent::SelectedSendPlayer(_showMember));
}

void UISendSymbolItem::SetFillParam(const AnyRef& param, int32_t index) {
    (void)index;
    std::shared_ptr<CJsonAllianceMember> member = param.Shared<CJsonAllianceMember>();
    // A parameter without a member leaves the row as it was, with the earlier member still drawn
    // and still picked by a click.
    if (!member) {
        return;
    }
    _showMember = std::move(member);
    SetContent();
}

void UISendSymbolItem::SetContent() {
    if (!_showMember) {
        return;
    }
    // The rank is appended to a fixed prefix ending in 0, so rank 4 asks for the sprite
    // "union_rank_04".
    ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), "union_rank_0" + std::to_string(_showMember->u_rank),
                                        kRankIconRoot, false, 1);
    if (eng::Text* t = _txtName.get()) {
        t->SetText(text::SafeNameText(_showMember->name));
    }
    if (eng::Text* t = _txtLevel.get()) {
        t->SetText(std::to_string(_showMember->lev));
    }
}

}  // namespace wendle
