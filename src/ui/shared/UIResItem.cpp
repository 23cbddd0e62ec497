// The currency counter.
#include "ui/shared/UIResItem.h"

#include <utility>

#include "app/Global.h"
#include "app/ports/ChargeMgrPort.h"
#include "config/items/CItemData.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/items/PropMgr.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/UIPopItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Shows the icon and owned amount of one currency or item, with a plus button that leads to a
// purchase or to an action set by the owner. SetConfig stores the type and id that both click
// handlers read later, and Awake connects those handlers to the buttons. The amount is read once
// in SetConfig and no change event is observed here, so an owner must call SetConfig again to
// update the number.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIResItem;
    table.Register<T>("UIResItem", {ComponentRef<T, eng::Text>(
                                        "_txtNumber", "Text", [](const T& t) { return t._txtNumber.get(); },
                                        [](T& t, eng::Text* x) { t._txtNumber = x; }),
                                    ComponentRef<T, eng::Button>(
                                        "_btnPlus", "Button", [](const T& t) { return t._btnPlus.get(); },
                                        [](T& t, eng::Button* b) { t._btnPlus = b; }),
                                    ComponentRef<T, eng::Button>(
                                        "_btnIcon", "Button", [](const T& t) { return t._btnIcon.get(); },
                                        [](T& t, eng::Button* b) { t._btnIcon = b; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

using widget_show::SetShown;

// Only type and id are set. The icon sprite and the description pop-up both start from such a row,
// so they refer to the same thing.
JCItemData KindRow(EType type, int32_t id) {
    JCItemData row;
    row.type = static_cast<int32_t>(type);
    row.id = id;
    return row;
}

}  // namespace

void UIResItem::Awake() {
    if (eng::Button* b = _btnPlus.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &UIResItem::OnClickPlus));
    }
    if (eng::Button* b = _btnIcon.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &UIResItem::OnClickIcon));
    }
}

// The id matters for the amount only with TYPE_ITEM, and total only with the two credit types,
// where it replaces the separate balance by the combined one.
void UIResItem::SetConfig(int32_t type, int32_t id, bool total) {
    _type = static_cast<EType>(type);
    _id = id;
    if (eng::Button* b = _btnIcon.get()) {
        ImageRefHelperExt::SetSpriteFromReward(b->GetComponent<eng::Image>(), KindRow(_type, id));
    }
    const PlayerInfo& p = SelfPlayerInfo::Instance()->GetPlayerInfo();
    int64_t amount = 0;
    switch (_type) {
        case EType::TYPE_ITEM:
            amount = PropMgr::Instance()->GetPropsCountById(id);
            // OnClickPlus has no default action for this type, so the button goes. No branch here
            // shows it again; SetCallback does, and must therefore be called after SetConfig if
            // the button is wanted.
            SetShown(_btnPlus.get(), false);
            break;
        case EType::TYPE_HERO_HONOR:
            amount = p.HeroHonor();
            SetShown(_btnPlus.get(), false);
            break;
        case EType::TYPE_CHANGE_CREDIT:
            amount = total ? p.TotalCredits() : p.Credits2();
            break;
        case EType::TYPE_CREDIT:
            amount = total ? p.TotalCredits() : p.Credits();
            break;
        case EType::TYPE_TICKET:
            amount = p.Ticket();
            break;
        // A type without a case keeps the amount 0, and that is what is displayed.
        default:
            break;
    }
    if (eng::Text* t = _txtNumber.get()) {
        t->SetText(text::Format("{0:N0}", amount));
    }
}

// An empty action is accepted: the button is still shown, and a tap takes the default path by
// type.
void UIResItem::SetCallback(std::function<void()> action) {
    _callback = std::move(action);
    SetShown(_btnPlus.get(), true);
}

void UIResItem::OnClickPlus() {
    // The owner's action replaces the default entirely, including the CanShowPay check.
    if (_callback) {
        auto callback = _callback;  // a copy: the action may replace it
        callback();
        return;
    }
    // Both credit types open the pay screen with the flags (true, false), tickets with (false,
    // true), each only if CanShowPay agrees. For other types a tap does nothing.
    switch (_type) {
        case EType::TYPE_CHANGE_CREDIT:
        case EType::TYPE_CREDIT:
            if (ChargeMgrPort::Current()->CanShowPay(true)) {
                Global::ShowPay(true, false);
            }
            break;
        case EType::TYPE_TICKET:
            if (ChargeMgrPort::Current()->CanShowPay(true)) {
                Global::ShowPay(false, true);
            }
            break;
        default:
            break;
    }
}

void UIResItem::OnClickIcon() {
    // Without an icon button the pop-up is anchored to the counter itself.
    const eng::Vector3 anchor = _btnIcon ? _btnIcon->transform().position() : transform().position();
    JCItemData row = KindRow(_type, _id);
    // The record is created anew on each tap; if none comes back for this type and id, no pop-up
    // opens.
    if (const std::shared_ptr<CItemData> item = CItemData::Create(row)) {
        UIPopItem::Show(anchor, item->Name() + "\n" + item->Des());
    }
}

}  // namespace wendle
