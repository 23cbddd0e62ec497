// A row of the alliance's bandit list.
#include "battle/ui/modes/UIBanditItem.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "alliance/AllianceMgr.h"
#include "battle/ui/modes/UIBanditCommon.h"
#include "config/tables/JCStageLevel.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/AllianceRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIContex.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// Draws one bandit record as a list row and keeps its time text current. The list hands a record
// to SetFillParam, which redraws only for a different record, while the dialog's timer calls
// UpdateTime on its own, since time passes without the record changing. The mark clones are made
// once in Awake and afterwards only shown or hidden, so Awake has to run before the first fill for
// marks to appear. The field table registered here is what ties the row's members to the names in
// the layout.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIBanditItem;
    // The button first: a made-up layout stacks the fields from the row's top, where a press reaches them.
    table.Register<T>("UIBanditItem", {MemberComponentRef<eng::Button, &T::_btnTake>("_btnTake", "Button"),
                                       MemberComponentRef<eng::Text, &T::_txtTake>("_txtTake", "Text"),
                                       MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                                       MemberComponentRef<eng::Text, &T::_txtTimer>("_txtTimer", "Text"),
                                       MemberComponentRef<eng::Text, &T::_txtCount>("_txtCount", "Text"),
                                       MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image"),
                                       MemberComponentRef<eng::Image, &T::_imgHat>("_imgHat", "Image"),
                                       MemberObjectRef<&T::_goHat>("_goHat")});
}

// Hands the registration function over during static initialisation; the constant exists only for
// that side effect.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UIBanditItem::Awake() {
    _hatList = bandit_ui::MakeHats(_imgHat.get(), _goHat.get());
    if (_btnTake) {
        _btnTake->onClick.AddListener(eng::Delegate<void()>(this, &UIBanditItem::OnClickTake));
    }
}

void UIBanditItem::SetFillParam(const AnyRef& value, int32_t index) {
    std::shared_ptr<CJsonBandit> bandit = value.Shared<CJsonBandit>();
    if (!bandit) {
        return;
    }
    // Stored even when the record is the same, because a new sort can move a bandit to another
    // place without changing it.
    _idx = index;
    // Compares pointers, not contents. The same object handed in again costs no redraw, so changed
    // data shows up only when it arrives as a new record.
    if (bandit != _bandit) {
        _bandit = std::move(bandit);
        RefreshContent();
    }
}

// Dereferences the record without a test: its one caller, SetFillParam, stores a non-null record
// first.
void UIBanditItem::RefreshContent() {
    for (auto& icon : _rewardsList) {
        if (icon) {
            eng::Destroy(icon.get());
        }
    }
    _rewardsList.clear();
    const std::shared_ptr<const JCBanditData> config = AllianceMgr::Instance()->GetBanditConfigFromId(_bandit->stage);
    if (!config) {
        // Nothing to draw a bandit of an unknown stage from: its marks and texts go, said once per refresh.
        eng::Logger::Write(eng::LogType::Warning,
                           "UIBanditItem: bandit stage " + std::to_string(_bandit->stage) + " has no config row");
        bandit_ui::HideHats(_hatList);
        for (eng::Text* t : {_txtName.get(), _txtCount.get()}) {
            if (t) {
                t->SetText({});
            }
        }
    } else {
        // With hp 5 and 2 points lost, the first five marks show, and marks 0 and 1 carry the
        // cross.
        bandit_ui::DrawHats(_hatList, config->hp, bandit_ui::LostHp(*_bandit));
        bandit_ui::DrawHead(*_bandit, *config, _txtName.get(), _txtCount.get(), _imgIcon.get());
    }
    // Both conditions count: a bandit the player built but hasn't joined gets the same button as
    // someone else's.
    const bool joinedOwn =
        _bandit->builder == SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId() && bandit_ui::SelfJoined(*_bandit);
    if (_btnTake) {
        if (auto* img = _btnTake->GameObject().GetComponent<eng::Image>()) {
            ImageRefHelperExt::SetSpriteDynamic(img, joinedOwn ? "btn_01" : "btn_05", bandit_ui::kCommonAtlas);
        }
    }
    if (_txtTake) {
        _txtTake->SetText(Localization::GetText(joinedOwn ? "map_view_btn" : "bandit_tips6"));
    }
}

void UIBanditItem::UpdateTime() {
    if (!_bandit || _bandit->expireTime < 1) {
        return;
    }
    // The end time is the server's: a far one is held to the text's 32-bit range rather than wrapped.
    const int64_t left =
        std::min<int64_t>(_bandit->expireTime - Utility::GetServerTime(), std::numeric_limits<int32_t>::max());
    if (left >= 1 && _txtTimer) {
        _txtTimer->SetText(Utility::GetTimeString(static_cast<int32_t>(left)));
    }
}

void UIBanditItem::OnClickTake() {
    if (!_bandit) {
        return;
    }
    if (CUIManager* mgr = CUIManager::Current()) {
        // The context shares ownership of the record, so the opened dialog can go on using it
        // after this row is filled with another bandit.
        mgr->OpenUI("UIBanditAttackOtherDialog", std::make_shared<UIContex>(std::any(_bandit)), true);
    }
}

}  // namespace wendle
