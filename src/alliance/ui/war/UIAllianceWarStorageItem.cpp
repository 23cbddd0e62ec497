// One item of the alliance war storage.
#include "alliance/ui/war/UIAllianceWarStorageItem.h"

#include <any>
#include <span>
#include <string>
#include <utility>

#include "alliance/AllianceMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/items/PropData.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/shared/UIPropItem.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using T = UIAllianceWarStorageItem;

// Shows one war item in a storage row and handles its send button. The registered field table ties
// the layout's widgets to the refs, Awake connects the button, and Show stores the item that a
// later click reads. Widgets are tested before use, so a layout lacking one still shows the rest.
// A click ends in a tip or in the send dialog, depending on the player's rank and the item's
// count.
constexpr int16_t kLeaderRank = 5;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIAllianceWarStorageItem",
                      {
                          MemberComponentRef<UIPropItem, &T::_propItem>("_propItem", "UIPropItem"),
                          MemberComponentRef<eng::Button, &T::_btnSend>("_btnSend", "Button"),
                          MemberComponentRef<eng::Image, &T::_imgBg>("_imgBg", "Image"),
                          MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtCount>("_txtCount", "Text"),
                      });
}

// Exists for its initialiser, which hands RegisterFields to the type table during static
// initialisation; nothing reads the value.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UIAllianceWarStorageItem::Awake() {
    if (_btnSend) {
        // Clearing first leaves OnClickSend as the one listener, so a click is not handled twice.
        _btnSend->onClick.RemoveAllListeners();
        _btnSend->onClick.AddListener([this] { OnClickSend(); });
    }
}

void UIAllianceWarStorageItem::Show(std::shared_ptr<PropData> propData) {
    _propData = std::move(propData);
    // The member is already null here: the old texts stay on the row, but OnClickSend ignores
    // clicks.
    if (!_propData) {
        return;
    }
    if (_propItem) {
        _propItem->Show(_propData->GetItemData());
        // The row writes the count into its own _txtCount, so the item widget's count is switched
        // off.
        _propItem->SetCountEnable(false);
        _propItem->SetDescEnable(true);
    }
    if (_txtName) {
        _txtName->SetText(_propData->Name());
    }
    if (_txtCount) {
        const text::FormatArg args[] = {text::FormatArg(_propData->Count())};
        _txtCount->SetText(Localization::GetText("ui_alliance_store_1", std::span<const text::FormatArg>(args)));
    }
    if (_imgBg) {
        // Quality 4 picks "store_item_bg_4" under kBgRoot.
        ImageRefHelperExt::SetSpriteDynamic(_imgBg.get(), "store_item_bg_" + std::to_string(_propData->Quality()),
                                            kBgRoot);
    }
}

void UIAllianceWarStorageItem::OnClickSend() {
    if (!_propData) {
        return;
    }
    // Rank is tested before stock: rank 4 gets the rank tip even at count 0, while rank 5 goes on
    // to the count test.
    if (AllianceMgr::Instance()->GetMineAllianceRank() < kLeaderRank) {
        UIPopupMessage::Show(Localization::GetText("ui_alliance_war_64"), EMessageTipsStyle::IDLE);
    } else if (_propData->Count() <= 0) {
        UIPopupMessage::Show(Localization::GetText("ui_alliance_store_2"), EMessageTipsStyle::IDLE);
    } else if (CUIManager* mgr = CUIManager::Current()) {
        // The std::any holds a std::shared_ptr<PropData>, so a reader must cast to exactly that
        // type. Dialog and row then share one item.
        mgr->OpenUI("UIAllianceWarRewardSend", std::make_shared<UIContex>(std::any(_propData)), false);
    }
}

}  // namespace wendle
