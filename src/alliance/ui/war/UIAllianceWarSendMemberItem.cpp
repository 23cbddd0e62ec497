// One member row of the war item distribution.
#include "alliance/ui/war/UIAllianceWarSendMemberItem.h"

#include <algorithm>
#include <limits>
#include <span>
#include <string>
#include <utility>

#include "alliance/AllianceMgr.h"
#include "alliance/AllianceWarMgr.h"
#include "alliance/ui/war/UIAllianceWarRewardSend.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/AllianceRecords.gen.h"
#include "player/items/PropData.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using T = UIAllianceWarSendMemberItem;

// Lets the player choose how much of the shared item one member gets, and asks the server to
// assign it. Show sets the member and the limit, then UpdateInfo reads what was already received
// and resets the choice. The plus and minus clicks change only the local choice, which
// ShowSendCount displays. Sending changes no count here; the received count is read again when the
// dialog calls UpdateInfo after a hand-out.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIAllianceWarSendMemberItem",
                      {
                          MemberComponentRef<eng::Image, &T::_imgRank>("_imgRank", "Image"),
                          MemberComponentRef<eng::Text, &T::_txtLv>("_txtLv", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtGotCount>("_txtGotCount", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtSendCount>("_txtSendCount", "Text"),
                          MemberComponentRef<eng::Button, &T::_btnMinus>("_btnMinus", "Button"),
                          MemberComponentRef<eng::Button, &T::_btnAdd>("_btnAdd", "Button"),
                          MemberComponentRef<eng::Button, &T::_btnSend>("_btnSend", "Button"),
                      });
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

template <class F>
void Bind(const eng::Ref<eng::Button>& b, F call) {
    if (b) {
        // Old listeners go first, so binding a button again still leaves one call per click.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(call);
    }
}

/// A server count held to the 32-bit range the row counts in.
int32_t Clamped(int64_t v) {
    // Clamped before the cast so that a large count cannot wrap: 3000000000 becomes 2147483647
    // rather than a negative number.
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

void UIAllianceWarSendMemberItem::Awake() {
    Bind(_btnMinus, [this] { OnClickMinus(); });
    Bind(_btnAdd, [this] { OnClickAdd(); });
    Bind(_btnSend, [this] { OnClickSend(); });
}

void UIAllianceWarSendMemberItem::Show(std::shared_ptr<CJsonAllianceMember> member) {
    _member = std::move(member);
    // With a null member the previous texts, limit and counts stay as they are.
    if (!_member) {
        return;
    }
    if (_imgRank) {
        // The zero is a fixed part of the sprite's name: rank 4 gives "union_rank_04".
        ImageRefHelperExt::SetSpriteDynamic(_imgRank.get(), "union_rank_0" + std::to_string(_member->u_rank),
                                            kRankRoot);
    }
    if (_txtLv) {
        _txtLv->SetText(std::to_string(_member->lev));
    }
    if (_txtName) {
        _txtName->SetText(_member->name);
    }
    const auto& res = UIAllianceWarRewardSend::AssignRes();
    // Set before UpdateInfo, which prints it beside the received count. Without an item the limit
    // is 0, nothing remains, and the plus button cannot raise the choice.
    _maxAssignCount = res ? res->GetPropArgs(1) : 0;
    UpdateInfo();
}

void UIAllianceWarSendMemberItem::UpdateInfo() {
    // Starts from 0, so a missing item, a missing member or a player without an entry all read as
    // nothing received.
    _assignCount = 0;
    const auto& res = UIAllianceWarRewardSend::AssignRes();
    if (res && _member) {
        // One set of variables per item, keyed by player id: property id 501 is looked up as
        // "union_assign_prop_501".
        const auto got = AllianceMgr::Instance()->GetVars("union_assign_prop_" + std::to_string(res->PropID()));
        if (const int64_t* n = got.Find(_member->player_id)) {
            _assignCount = Clamped(*n);
        }
    }
    if (_txtGotCount) {
        const text::FormatArg args[] = {text::FormatArg(_assignCount), text::FormatArg(_maxAssignCount)};
        _txtGotCount->SetText(Localization::GetText("ui_alliance_war_70", std::span<const text::FormatArg>(args)));
    }
    // The choice is dropped because a higher received count may leave less room than was chosen
    // before.
    _sendCount = 0;
    ShowSendCount();
}

void UIAllianceWarSendMemberItem::ShowSendCount() {
    if (_txtSendCount) {
        _txtSendCount->SetText(std::to_string(_sendCount));
    }
    if (_btnSend) {
        // The send button shows only for a choice above 0, so stepping back down to 0 hides it
        // again.
        _btnSend->GameObject().SetActive(_sendCount > 0);
    }
}

void UIAllianceWarSendMemberItem::OnClickMinus() {
    _sendCount = std::max(0, _sendCount - 1);
    ShowSendCount();
}

void UIAllianceWarSendMemberItem::OnClickAdd() {
    const auto& res = UIAllianceWarRewardSend::AssignRes();
    if (Remaining() < 1 || !res) {
        _sendCount = 0;
    } else {
        // Held by both the member's remaining allowance and the item's stock. With limit 5,
        // received 3 and stock 1, the first click gives min(1, 2, 1) = 1 and the second min(2, 2,
        // 1) = 1.
        _sendCount = std::min({_sendCount + 1, Remaining(), res->Count()});
    }
    ShowSendCount();
}

void UIAllianceWarSendMemberItem::OnClickSend() {
    const auto& res = UIAllianceWarRewardSend::AssignRes();
    if (Remaining() > 0 && res && _member) {
        // The request names the item by ID(), whereas the received counts are looked up by
        // PropID(); the two must not be swapped.
        AllianceWarMgr::Instance()->ReqAssignResources(_member->player_id, res->ID(), _sendCount);
    }
}

}  // namespace wendle
