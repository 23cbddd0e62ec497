// One place of the purple wish's rewarded-players list.
#include "activities/ui/events/purple_wish/UIPurpleWishItem.h"

#include <string>
#include <utility>

#include "config/ConfigHelper.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "foundation/design/AnyRef.h"
#include "ui/shared/UIPropItem.h"
#include "util/text/SafeNameText.h"

namespace wendle {
namespace {

using T = UIPurpleWishItem;

// Ties each layout field name to the member that receives the widget. The strings repeat the
// member names, so renaming a member means changing its string and the layout's key along with it.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIPurpleWishItem", {MemberObjectRef<&T::_goPlayer>("_goPlayer"),
                                           MemberComponentRef<eng::Text, &T::_txtEmpty>("_txtEmpty", "Text"),
                                           MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                                           MemberComponentRef<UIPropItem, &T::_propItem>("_propItem", "UIPropItem"),
                                           MemberComponentRef<eng::Text, &T::_txtNumber>("_txtNumber", "Text")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

// Copies the first entry of `superPurpleFinalRewards` into an object this row owns. With no config
// or an empty list `_wishData` stays null, and `RefreshContent` then leaves the reward widgets
// untouched.
void UIPurpleWishItem::Awake() {
    const std::shared_ptr<JCNormalData> normal = ConfigHelper::CfgNormalData();
    if (normal && !normal->superPurpleFinalRewards.empty()) {
        _wishData = std::make_shared<JCItemData>(normal->superPurpleFinalRewards.front());
    }
}

void UIPurpleWishItem::SetFillParam(const AnyRef& p, int32_t idx) {
    std::shared_ptr<JCWishPlayerBase> player = p.Shared<JCWishPlayerBase>();
    // `RefreshContent` dereferences `_player` without a check, so a null entry must stop here; the
    // row keeps its former player and index.
    if (!player) {
        return;
    }
    _idx = idx;
    // Compares pointers, not contents: the same object moved from row 3 to row 5 only changes
    // `_idx`, while a new object for the same player is drawn again.
    if (player == _player) {
        return;
    }
    _player = std::move(player);
    RefreshContent();
}

void UIPurpleWishItem::RefreshContent() {
    // An id of 0 hides `_goPlayer` and shows `_txtEmpty`; the name and the reward below are still
    // written for such a place.
    const bool filled = _player->player_id != 0;
    if (eng::SceneObject* o = _goPlayer.get()) {
        o->SetActive(filled);
    }
    if (eng::Text* t = _txtEmpty.get()) {
        t->GameObject().SetActive(!filled);
    }
    if (eng::Text* t = _txtName.get()) {
        // The name is another player's text: it must not open a markup tag of the row.
        t->SetText("[s" + std::to_string(_player->server_id) + "]" + text::SafeNameText(_player->name));
    }
    if (!_wishData) {
        return;
    }
    if (UIPropItem* prop = _propItem.get()) {
        prop->Show(*_wishData);
        prop->SetDescEnable(true);
        // The item's own count is off because `_txtNumber` carries it: a `number` of 3 reads "X3".
        prop->SetCountEnable(false);
    }
    if (eng::Text* t = _txtNumber.get()) {
        t->SetText("X" + std::to_string(_wishData->number));
    }
}

}  // namespace wendle
