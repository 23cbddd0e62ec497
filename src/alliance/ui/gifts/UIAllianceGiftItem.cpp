// One gift row: the title, picture and description of an unopened or opened gift, the countdown and its buttons.
#include "alliance/ui/gifts/UIAllianceGiftItem.h"

#include <string>
#include <utility>

#include "alliance/AllianceMgr.h"
#include "alliance/ui/gifts/AllianceGiftData.h"
#include "config/items/CItemData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using T = UIAllianceGiftItem;

// Shows one gift and sends the get and clear requests for it. SetFillParam stores the gift and the
// server time, then ShowContent derives the texts, picture and buttons from them. Update
// afterwards rewrites only the description, and only while `countDownTime` is above 0, so that
// field is both the displayed time and the switch for the per-frame work. A click sends just the
// gift's id; the row itself changes when the dialog fills it again.
constexpr const char* kChestRoot = "Assets/ArtResources/Textures/Atlas/Common/";

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIAllianceGiftItem", {MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image"),
                                             MemberComponentRef<eng::Text, &T::_txtTitle>("_txtTitle", "Text"),
                                             MemberComponentRef<eng::Text, &T::_txtDesc>("_txtDesc", "Text"),
                                             MemberComponentRef<eng::Button, &T::_btnClear>("_btnClear", "Button"),
                                             MemberComponentRef<eng::Button, &T::_btnGet>("_btnGet", "Button")});
}

// The initializer runs for its side effect, handing RegisterFields to the type table during static
// initialization; the value itself is not read.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetShown;

}  // namespace

void UIAllianceGiftItem::Awake() {
    if (_btnClear) {
        _btnClear->onClick.AddListener([this] { OnClickClear(); });
    }
    if (_btnGet) {
        _btnGet->onClick.AddListener([this] { OnClickGet(); });
    }
    SetShown(_btnClear, false);
    SetShown(_btnGet, false);
}

// The countdown is zeroed before the checks, so a row given an unusable param stops updating
// instead of counting for its former gift. `_serverTime` has to be set before ShowContent, which
// subtracts it from the expiry.
void UIAllianceGiftItem::SetFillParam(const AnyRef& param, int32_t) {
    countDownTime = 0;
    if (!param) {
        return;
    }
    auto data = param.Shared<AllianceGiftData>();
    if (!data || !data->data) {
        return;
    }
    _showData = std::move(data);
    _serverTime = Utility::GetServerTime();
    ShowContent();
}

bool UIAllianceGiftItem::Opened() const { return _showData && _showData->data && _showData->data->state != 0; }

void UIAllianceGiftItem::ShowContent() {
    const CJsonAllianceGift& gift = *_showData->data;
    // An opened gift keeps the 0 set by SetFillParam, which keeps Update idle for it. An unopened
    // one expiring at 1000 with the server at 940 starts at 60.
    if (!Opened()) {
        countDownTime = static_cast<float>(gift.expiration - _serverTime);
    }
    if (_txtTitle) {
        _txtTitle->SetText(GetTitle());
    }
    if (_imgIcon) {
        if (!Opened()) {
            ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), "icon_box" + std::to_string(_showData->cfg.level),
                                                kChestRoot, true);
        } else if (!gift.rewards.empty()) {
            const auto first = CItemData::Create(gift.rewards.front());
            if (first) {
                ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), first->GetIconPath(), first->GetPathRoot());
            }
        }
    }
    if (_txtDesc) {
        if (!Opened()) {
            _txtDesc->SetText(DescText());
        } else {
            std::string desc;
            // Each reward adds its name, "X", the short count and a space, so A with 5 and B with
            // 2 read "AX5 BX2 ". A reward no item can be made from still shows its count, without
            // a name.
            for (const JCItemData& row : gift.rewards) {
                const auto item = CItemData::Create(row);
                desc += (item ? item->Name() : std::string()) + "X" + Util::NumberShort(row.number) + " ";
            }
            _txtDesc->SetText(desc);
        }
    }
    // The two conditions are exact opposites, so one button shows at a time: get for an unopened
    // gift with time left, clear for an opened or expired one.
    SetShown(_btnClear, Opened() || countDownTime <= 0);
    SetShown(_btnGet, !Opened() && countDownTime > 0);
}

std::string UIAllianceGiftItem::GetTitle() const {
    if (Opened()) {
        return Localization::GetText("union_gift_cell_title", _showData->cfg.level);
    }
    return Localization::GetText("union_gift_contribute", _showData->data->player_name, _showData->cfg.level);
}

std::string UIAllianceGiftItem::DescText() const {
    if (countDownTime <= 0) {
        return Localization::GetText("union_gift_expired");
    }
    return Localization::GetText("union_gift_expires",
                                 Util::GetTimeShow(static_cast<int32_t>(countDownTime), "HH:mm:ss"));
}

// The time left is taken from the server clock again each frame rather than reduced by frame time,
// so it cannot drift. The frame that reaches 0 still writes the expired text; the next one returns
// at the check above.
void UIAllianceGiftItem::Update() {
    if (countDownTime <= 0 || !_showData || !_showData->data) {
        return;
    }
    countDownTime = static_cast<float>(_showData->data->expiration - Utility::GetServerTime());
    if (_txtDesc) {
        _txtDesc->SetText(DescText());
    }
}

void UIAllianceGiftItem::OnClickGet() {
    if (_showData && _showData->data) {
        AllianceMgr::Instance()->ReqGetGift(_showData->data->id);
    }
}

void UIAllianceGiftItem::OnClickClear() {
    if (_showData && _showData->data) {
        AllianceMgr::Instance()->ReqClearGift(_showData->data->id);
    }
}

}  // namespace wendle
