// One march queue cell: its layout fields, its display steps, its countdown and its go-to and recall actions.
#include "worldmap/ui/warroom/UISlgQueueItem.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIPopupSlgDialog.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "util/time/GameTimer.h"
#include "util/time/UtilityCountdown.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/info/SlgPathInfoManager.h"
#include "worldmap/info/SlgResourceInfoManager.h"
#include "worldmap/queues/MarchQueueMgr.h"

namespace wendle {
namespace {

// Seconds; SetTime passes it for both timing arguments of the timer.
constexpr float kTick = 1.0F;

void RegisterTypes(eng::UiTypeTable& table) {
    using T = UISlgQueueItem;
    using eng::fields::MemberComponentRef;
    // The strings are the names layouts use to fill these fields. UISlgQueue's layout hints set
    // "_imgSlider" by that text and its template row asks for the type "UISlgQueueItem", so a
    // rename here has to be made there too.
    table.Register<T>("UISlgQueueItem",
                      {MemberComponentRef<eng::Image, &T::_imgType>("_imgType", "Image"),
                       MemberComponentRef<eng::Text, &T::_txtTitle>("_txtTitle", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtDesc>("_txtDesc", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtTime>("_txtTime", "Text"),
                       MemberComponentRef<eng::RectTransform, &T::_imgSlider>("_imgSlider", "RectTransform"),
                       MemberComponentRef<eng::Button, &T::_btnSpeed>("_btnSpeed", "Button"),
                       MemberComponentRef<eng::Button, &T::_btnReturn>("_btnReturn", "Button"),
                       MemberComponentRef<eng::Button, &T::_btnJump>("_btnJump", "Button")});
}

/// The whole bar: the fill's parent, or the fill itself when it has none.
eng::SceneObject* Bar(eng::RectTransform* fill) {
    // In the queue panel's template the fill is "goBar/imgFill", so this gives "goBar", and hiding
    // it takes the background along with the fill.
    if (!fill) {
        return nullptr;
    }
    eng::Transform* parent = fill->parent();
    return parent ? &parent->GameObject() : &fill->GameObject();
}

}  // namespace

void UISlgQueueItem::RegisterClass() { eng::UiTypeTable::Ship(&RegisterTypes); }

void UISlgQueueItem::Awake() {
    // Clears before adding, so each button ends with exactly one action however often it is bound.
    // The speed and jump buttons share OnJumpPos.
    const auto bind = [this](eng::Button* button, void (UISlgQueueItem::*action)()) {
        if (!button) {
            return;
        }
        button->onClick.RemoveAllListeners();
        // The buttons live in the cell, so the cell outlives their clicks.
        button->onClick.AddListener(eng::Delegate<void()>(this, action));
    };
    bind(_btnSpeed.get(), &UISlgQueueItem::OnJumpPos);
    bind(_btnJump.get(), &UISlgQueueItem::OnJumpPos);
    bind(_btnReturn.get(), &UISlgQueueItem::OnReturn);
}

// Enabling the cell again does not resume the countdown; Show has to run for that.
void UISlgQueueItem::OnDisable() { StopTimer(); }

void UISlgQueueItem::OnDestroy() { StopTimer(); }

// Does nothing when no timer runs, so callers need not check first. The handle is cleared as well,
// so a stopped timer is not held on to.
void UISlgQueueItem::StopTimer() {
    if (GameTimer* timer = timer_.get()) {
        timer->Stop();
    }
    timer_ = nullptr;
}

// The order matters: SetShowState puts the cell in its idle look and stops the old countdown, then
// SetBaseInfo overrides that for a slot in use. The other way round, the reset would wipe the new
// title and stop the new timer. The list sets queueIndex beforehand because the idle title prints
// it.
void UISlgQueueItem::Show(std::shared_ptr<MarchQueueData> data) {
    _showData = std::move(data);
    if (!_showData) {
        return;
    }
    ImageRefHelperExt::SetSpriteDynamic(_imgType.get(), _showData->Icon(), _showData->IconRoot());
    SetShowState();
    SetBaseInfo();
}

void UISlgQueueItem::SetShowState() {
    const bool inUse = _showData && _showData->IsUse();
    widget_show::SetText(_txtTitle.get(), Localization::GetText("slg_map_text_1") + std::to_string(queueIndex));
    widget_show::SetText(_txtDesc.get(), Localization::GetText("slg_map_text_2"));
    // Cells are pooled, so whatever the previous slot showed has to be reset here, including the
    // time text, which SetTime shows again only when it has something to say.
    widget_show::SetShown(_txtTime.get(), false);
    widget_show::SetShown(Bar(_imgSlider.get()), inUse);
    widget_show::SetShown(_btnReturn.get(), inUse);
    widget_show::SetShown(_btnSpeed.get(), inUse);
    StopTimer();
    // Comes after the default description so that a locked slot's tip replaces it.
    if (_showData && !_showData->IsUnlock()) {
        widget_show::SetText(_txtDesc.get(), _showData->LockTip);
    }
}

void UISlgQueueItem::SetBaseInfo() {
    if (!_showData || !_showData->IsUse()) {
        return;
    }
    widget_show::SetText(_txtDesc.get(), std::string());
    // A slot in use shows one of the two buttons: return when the march can be called back,
    // otherwise speed. This refines SetShowState, which had shown both.
    const bool canReturn = _showData->IsCanReturn();
    widget_show::SetShown(_btnReturn.get(), canReturn);
    widget_show::SetShown(_btnSpeed.get(), !canReturn);
    SetTime();
}

// Reads _showData unchecked, so callers test it first, as SetTime and UpdateTime do. A title "A"
// at 12, 34 gives "A(12,34)".
void UISlgQueueItem::SetTitle() {
    const eng::Vector2Int at = _showData->JumpPos();
    widget_show::SetText(_txtTitle.get(), text::Format("{0}({1},{2})", _showData->Title(), at.x, at.y));
}

void UISlgQueueItem::SetTime() {
    if (!_showData) {
        return;
    }
    widget_show::SetText(_txtTime.get(), std::string());
    // Cleared before the branches, so a slot without a countdown does not keep the seconds of the
    // slot shown before.
    _remainTime = 0;
    SetTitle();
    const EMarchQueueType type = _showData->Type();
    // These two kinds run no countdown. SetSlider leaves their fraction at 0, which draws a full
    // bar, and only Assemble gets a line in the time text.
    if (type == EMarchQueueType::Garrisons || type == EMarchQueueType::Assemble) {
        if (type == EMarchQueueType::Assemble) {
            widget_show::SetShown(_txtTime.get(), true);
            widget_show::SetText(_txtTime.get(), Localization::GetText("ui_slg_queue_10"));
        }
        SetSlider();
        return;
    }
    _remainTime = _showData->RemainingTime();
    // With less than a second left no timer starts, and the time text stays hidden as SetShowState
    // left it.
    if (_remainTime < 1) {
        return;
    }
    widget_show::SetShown(_txtTime.get(), true);
    // Must be read before the call below, whose first step already divides by it to scale the bar.
    _allTime = _showData->AllTime();
    SetTime(_remainTime);
}

void UISlgQueueItem::SetTime(int32_t seconds) {
    _remainTime = seconds;
    // Draws the first step at once, so the text and bar need not wait a full tick.
    UpdateTime();
    StopTimer();
    // The callback holds a handle to the cell rather than a bare pointer and tests it, since a
    // tick may come after the cell is gone.
    timer_ = GameTimer::StartTimer(kTick, kTick, false, true, "UISlgQueueItem",
                                   [self = eng::Ref<UISlgQueueItem>(this)](GameTimer&) {
                                       if (self) {
                                           self->UpdateTime();
                                       }
                                   });
}

void UISlgQueueItem::UpdateTime() {
    // An inactive cell skips the step, which is why the list activates a cell before calling Show
    // on it.
    if (!GameObject().ActiveInHierarchy() || !_showData) {
        return;
    }
    // The text shows the value held from the step before; the new one is read after.
    widget_show::SetText(_txtTime.get(), Utility::ToDHM(_remainTime));
    // The title and bar use this fresh value while the text is one step behind: holding 10, the
    // text shows 10 and the bar is then drawn for 9.
    _remainTime = _showData->RemainingTime();
    SetTitle();
    SetSlider();
    if (_remainTime <= 0) {
        // The stop comes before the event because UISlgQueue answers it by rebuilding its list,
        // which can start a new countdown in this very cell.
        StopTimer();
        CEventManager::FireEvent(EventSender(this), CEvent::UpdateMarchQueue());
    }
}

void UISlgQueueItem::SetSlider() {
    double fraction = 0;
    if (_showData) {
        const EMarchQueueType type = _showData->Type();
        // The share of time still left, so the bar fills as the march goes on: 30 of 120 seconds
        // gives 0.25 and a scale of 0.75. The zero test avoids a division by zero.
        if ((type == EMarchQueueType::Occ || type == EMarchQueueType::MarchingLine) && _allTime != 0) {
            fraction = static_cast<double>(_remainTime) / static_cast<double>(_allTime);
        }
        // An assembled march shows a full bar whatever time remains.
        if (type == EMarchQueueType::MarchingLine && _showData->IsAssembleMarch()) {
            fraction = 0;
        }
    }
    if (eng::RectTransform* fill = _imgSlider.get()) {
        // The clamp keeps the fill inside the bar when more time remains than the total: 150 of
        // 120 would give -0.25 and is drawn as 0.
        fill->SetLocalScale({static_cast<float>(std::clamp(1.0 - fraction, 0.0, 1.0)), 1, 1});
    }
}

void UISlgQueueItem::OnJumpPos() {
    if (!_showData || !_showData->IsUse()) {
        return;
    }
    SlgMapTileMgr* map = SlgMapTileMgr::Instance();
    // A march on the move is found through its path, looked up by line id; the other kinds stand
    // on a tile, so their stored position will do.
    if (_showData->Type() == EMarchQueueType::MarchingLine) {
        map->JumpCarriagePos(SlgPathInfoManager::Instance()->GetSelfPathInfo(_showData->MarchingLineId()));
    } else {
        map->JumpPos(_showData->JumpPos());
    }
}

void UISlgQueueItem::OnReturn() {
    if (!_showData || !_showData->IsUse() || !_showData->IsCanReturn() || _isShowReturn) {
        return;
    }
    // Blocks further clicks while the question is open; the answer handler in Confirm clears it
    // again.
    _isShowReturn = true;
    if (_showData->Type() == EMarchQueueType::Occ) {
        OnBtnReturn();
    } else if (_showData->Type() == EMarchQueueType::Garrisons) {
        OnBtnRecall();
    }
}

// Shared by both recall kinds: the camera goes to the march first, then the player is asked, and
// the given member function runs only on a yes.
void UISlgQueueItem::Confirm(void (UISlgQueueItem::*send)()) {
    OnJumpPos();
    // The dialog may answer after the cell went: a weak handle is held, not `this`.
    UIPopupSlgDialog::Open2(Localization::GetText("tip"), Localization::GetText("slg_map_text_19"),
                            Localization::GetText("btn_cancel"), Localization::GetText("btn_ok"),
                            [self = eng::Ref<UISlgQueueItem>(this), send](EButtonType button) {
                                if (!self) {
                                    return;
                                }
                                // Cleared for either answer, so a cancelled recall can be asked
                                // for again.
                                self->_isShowReturn = false;
                                // The second button carries the OK label; any other answer sends
                                // nothing.
                                if (button == EButtonType::Button2) {
                                    (self.get()->*send)();
                                }
                            });
}

void UISlgQueueItem::OnBtnReturn() { Confirm(&UISlgQueueItem::OnBtnReturnBack); }

void UISlgQueueItem::OnBtnRecall() { Confirm(&UISlgQueueItem::OnBtnReturnRecall); }

void UISlgQueueItem::OnBtnReturnBack() {
    if (!_showData) {
        return;
    }
    // An occupied tile is recalled by the id of the resource at the march's position.
    const ResourceInfo tile = SlgResourceInfoManager::Instance()->GetResourceInfo(_showData->JumpPos());
    SlgMapTileMgr::Instance()->MsgReqSlgReCallTeam(SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId(), tile.Id, 0);
}

void UISlgQueueItem::OnBtnReturnRecall() {
    if (!_showData) {
        return;
    }
    const eng::Vector2Int at = _showData->JumpPos();
    const SlgCityInfoManager* cities = SlgCityInfoManager::Instance();
    // A garrison is recalled by its city: a player's city by its owner's id, and where that is 0,
    // the system city on the same tile by its uuId.
    int64_t target = cities->GetCityInfo(at).playerId;
    if (target == 0) {
        target = cities->GetSystemCityInfo(at).uuId;
    }
    SlgMapTileMgr::Instance()->MsgReqSlgReCallTeam(SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId(), target,
                                                   _showData->RecallTid());
}

}  // namespace wendle
