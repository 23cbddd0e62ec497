// The head label over a system city or the king city.
#include "worldmap/ui/tiles/UISlgHeadSystemCity.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/design/Action.h"
#include "foundation/schedule/Scheduler.h"
#include "net/records/HeroRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/season/SLGHelpMgr.h"

namespace wendle {
namespace {

using T = UISlgHeadSystemCity;

// The strings here must equal the keys that Widgets() writes into the label's row, such as
// "_txtPos": a layout row names a field by string, and this list ties that string to the member.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UISlgHeadSystemCity", {MemberComponentRef<eng::Text, &T::_txtPos>("_txtPos", "Text"),
                                              MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                                              MemberComponentRef<eng::Text, &T::_txtTime>("_txtTime", "Text"),
                                              MemberComponentRef<eng::Text, &T::_txtOwnerTip>("_txtOwnerTip", "Text"),
                                              MemberObjectRef<&T::_imgShield>("_imgShield")});
}

// Runs while the statics are initialised and hands over only the function's address, so the table
// decides when RegisterFields is called. The constant exists for this side effect, not for its
// value.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

/// A difference of two 64-bit server times in the 32 bits the countdown texts take.
int32_t Clamp32(int64_t v) {
    // Clamping has to come before the narrowing cast. A difference of 4,294,967,396 would wrap to
    // 100 and pass for a fresh occupation; clamped, it becomes 2,147,483,647, which lies beyond
    // both counting limits.
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

// Returns the label's own row first, then one row per text, then the shield image. With node
// "head", the label's "_txtPos" refers to "head/txtPos", the same path a later row declares. The
// shared `texts` array keeps those two sides in step; the shield's name is written out in both
// places.
std::vector<eng::WidgetRow> UISlgHeadSystemCity::Widgets(const std::string& node) {
    eng::WidgetRow label{node, eng::WidgetKind::Registered, "UISlgHeadSystemCity"};
    std::vector<eng::WidgetRow> out;
    const char* texts[] = {"txtPos", "txtName", "txtTime", "txtOwnerTip"};
    for (const char* name : texts) {
        label.values.emplace_back(std::string("_") + name, eng::LayoutValue::String(node + "/" + name));
    }
    label.values.emplace_back("_imgShield", eng::LayoutValue::String(node + "/imgShield"));
    out.push_back(std::move(label));
    for (const char* name : texts) {
        out.push_back({node + "/" + name, eng::WidgetKind::Txt, {}});
    }
    out.push_back({node + "/imgShield", eng::WidgetKind::Img, {}});
    return out;
}

void UISlgHeadSystemCity::Awake() {
    // Both places are worked out once from the layout's own position: a shield at y 10 gets 290
    // for the king city and 150 for a system city. RefreshShield assigns these stored values
    // instead of adding to the current position, so repeated use never lifts the shield further.
    if (eng::SceneObject* shield = _imgShield.get()) {
        const eng::Vector3 at = shield->transform().LocalPosition();
        _kingShieldLocal = {at.x, at.y + 280, at.z};
        _systemShieldLocal = {at.x, at.y + 140, at.z};
    }
}

void UISlgHeadSystemCity::OnEnable() {
    // The handler is registered with this label as its owner, which is how OnDisable can remove it
    // without keeping a handle.
    CEventManager::RegEventHandler<CEvent::RedDotNetRefresh>(this,
                                                             [](const EventSender&, const CEvent::RedDotNetRefresh& e) {
                                                                 if (e.funcID == kReloadFunc) {
                                                                     SlgMapTileMgr::Instance()->MsgReqSlgLoadZoneMap(1);
                                                                 }
                                                             });
    // Makes the next RefreshShield scale and place the shield again, since the label may come back
    // for the other kind of city.
    _offsetPosition = false;
}

void UISlgHeadSystemCity::OnDisable() {
    RemoveTasks();
    CEventManager::UnregEventHandler(this);
    _offsetPosition = false;
}

void UISlgHeadSystemCity::RemoveTasks() {
    // Without a scheduler there are no tasks to remove, so the method leaves before asking for the
    // instance.
    if (!Scheduler::HasInstance()) {
        return;
    }
    Scheduler* s = Scheduler::Instance();
    // Four loop ticks and four one-shot re-checks, for both kinds of city, because the label may
    // have shown either kind before. A new method given to the scheduler must be added here, or it
    // survives a disable or refill.
    const Action tasks[] = {Action(this, &T::OnSysStateTimeUpdate),   Action(this, &T::OnKingStateTimeUpdate),
                            Action(this, &T::UpdateSystemOccupyTime), Action(this, &T::UpdateKingOccupyTime),
                            Action(this, &T::RefreshSysStateTime),    Action(this, &T::RefreshKingStateTime),
                            Action(this, &T::RefreshSysShield),       Action(this, &T::RefreshKingShield)};
    for (const Action& task : tasks) {
        // The same action can be queued more than once, so removal repeats until the scheduler no
        // longer knows it.
        while (s->HasTask(task)) {
            s->RemoveTask(task);
        }
    }
}

void UISlgHeadSystemCity::Initialize(const SystemCityInfo& info) {
    RemoveTasks();  // the ticks and re-checks of the city this label showed before
    _info = info;
    // A missing table row or missing extra data is tolerated: without a row the label reads "Lv.0"
    // with no name before it.
    const JCSlgSystemCityData* row = _info._systemCityData;
    const std::string name = row && row->extraData ? Localization::GetText(row->extraData->name) : std::string();
    widget_show::SetText(_txtName.get(), text::Format("{0}Lv.{1}", name, row ? row->lv : 0));
    widget_show::SetText(_txtPos.get(), text::Format("[{0},{1}]", _info.pos.x, _info.pos.y));
    // The kind is decided once per fill and passed on, so the three refreshes agree on which city
    // they describe. They read `_info`, which therefore has to be set before them.
    const bool king = _info.IsKingCity();
    RefreshStateTime(king);
    RefreshOwnerInfo(king);
    RefreshShield(king);
}

// The scheduler takes actions without parameters and finds them again by object and method. Each
// pair of names below carries the `king` flag in its identity, so the tick of one kind can be
// removed without touching the other.
void UISlgHeadSystemCity::RefreshSysStateTime() { RefreshStateTime(false); }
void UISlgHeadSystemCity::RefreshKingStateTime() { RefreshStateTime(true); }
void UISlgHeadSystemCity::OnSysStateTimeUpdate() { StateTick(false); }
void UISlgHeadSystemCity::OnKingStateTimeUpdate() { StateTick(true); }
void UISlgHeadSystemCity::RefreshSysOwnerInfo() { RefreshOwnerInfo(false); }
void UISlgHeadSystemCity::RefreshKingOwnerInfo() { RefreshOwnerInfo(true); }
void UISlgHeadSystemCity::UpdateSystemOccupyTime() { OccupyTick(false); }
void UISlgHeadSystemCity::UpdateKingOccupyTime() { OccupyTick(true); }
void UISlgHeadSystemCity::RefreshSysShield() { RefreshShield(false); }
void UISlgHeadSystemCity::RefreshKingShield() { RefreshShield(true); }

void UISlgHeadSystemCity::RefreshStateTime(bool king) {
    const Action tick = king ? Action(this, &T::OnKingStateTimeUpdate) : Action(this, &T::OnSysStateTimeUpdate);
    Scheduler* scheduler = Scheduler::Instance();
    // Removing first keeps a single loop however often this runs, be it from Initialize or from a
    // re-check.
    scheduler->RemoveTask(tick);
    // Only the clock is updated here; the text itself is written by StateTick.
    clock_.Read(king ? CityWarClock::City::King : CityWarClock::City::System);
    scheduler->AddLoopTask(tick, -1, 1, 0);
}

void UISlgHeadSystemCity::StateTick(bool king) {
    // The line is written before the end check, so the last state of the countdown is still shown
    // when the loop stops.
    widget_show::SetText(_txtTime.get(), clock_.Line());
    // With 1 second left the loop goes on; at 0 it is swapped for two one-shot tasks. The first
    // reads the clock again and restarts the loop, the second re-evaluates the shield, as its
    // visibility depends on the phase too. If the clock still reports nothing left, the cycle
    // repeats.
    if (clock_.SecondsLeft() >= 1) {
        return;
    }
    Scheduler* scheduler = Scheduler::Instance();
    if (king) {
        scheduler->RemoveTask(Action(this, &T::OnKingStateTimeUpdate));
        scheduler->AddSingleTask(Action(this, &T::RefreshKingStateTime), kRecheckDelay);
        scheduler->AddSingleTask(Action(this, &T::RefreshKingShield), kRecheckDelay);
    } else {
        scheduler->RemoveTask(Action(this, &T::OnSysStateTimeUpdate));
        scheduler->AddSingleTask(Action(this, &T::RefreshSysStateTime), kRecheckDelay);
        scheduler->AddSingleTask(Action(this, &T::RefreshSysShield), kRecheckDelay);
    }
}

void UISlgHeadSystemCity::RefreshOwnerInfo(bool king) {
    const Action tick = king ? Action(this, &T::UpdateKingOccupyTime) : Action(this, &T::UpdateSystemOccupyTime);
    Scheduler* scheduler = Scheduler::Instance();
    // Comes before the early returns below, so a city without an owner or with an unknown alliance
    // is left with no running count.
    scheduler->RemoveTask(tick);
    if (_info.allianceId == 0) {
        widget_show::SetText(_txtOwnerTip.get(), Localization::GetText("slg_syscity_text_70"));
        return;
    }
    const auto alliance = SlgMapTileMgr::Instance()->GetUnion(_info.allianceId);
    if (!alliance) {
        return;  // the zone reply did not bring the alliance: the text stays
    }
    const std::string tip = SlgMapTileMgr::GetServiceInfoName(static_cast<int32_t>(alliance->serverId)) +
                            Localization::GetText("slg_map_text_54", alliance->name);
    widget_show::SetText(_txtOwnerTip.get(), tip);
    const int32_t limit = king ? kKingOccupyCount : kOccupyCount;
    const int32_t elapsed = Clamp32(Utility::GetServerTime() - _info.occupyTime);
    // Counting needs an age from 1 up to one below the limit. At 2000 seconds a system city (1800)
    // shows the owner alone, while the king city (3600) still counts. The tip is kept so that the
    // tick can append the time without looking up the alliance again.
    if (elapsed >= 1 && elapsed < limit && _info.state != kGiveUpState) {
        _unionTip = tip;
        _occupyTime = elapsed;
        scheduler->AddLoopTask(tick, -1, 1, 0);
    }
}

void UISlgHeadSystemCity::OccupyTick(bool king) {
    widget_show::SetText(_txtOwnerTip.get(), _unionTip + " " + Utility::ToDHM(_occupyTime));
    const int32_t limit = king ? kKingOccupyCount : kOccupyCount;
    // The text is already written at this point. A system city at 1799 shows that time and moves
    // to 1800; the next tick shows 1800 and removes the loop, leaving that text in place.
    if (_occupyTime < 1 || _occupyTime >= limit || _info.state == kGiveUpState) {
        Scheduler::Instance()->RemoveTask(king ? Action(this, &T::UpdateKingOccupyTime)
                                               : Action(this, &T::UpdateSystemOccupyTime));
        return;
    }
    // Time advances by one per tick and is not read from the server again, so the loop has to run
    // once a second.
    ++_occupyTime;
}

void UISlgHeadSystemCity::RefreshShield(bool king) {
    eng::SceneObject* shield = _imgShield.get();
    if (!shield) {
        return;
    }
    // Scale and position are set on the first refresh after an enable; later refreshes only switch
    // visibility.
    if (!_offsetPosition) {
        const JCSlgSystemCityData* row = _info._systemCityData;
        // For a system city only size 4 gets the smaller shield; other sizes, and a missing row,
        // use 290.
        const float scale = king ? 300.0F : (row && row->size == 4 ? 180.0F : 290.0F);
        shield->transform().SetLocalScale({scale, scale, scale});
        shield->transform().SetLocalPosition(king ? _kingShieldLocal : _systemShieldLocal);
        _offsetPosition = true;
    }
    SLGHelpMgr* help = SLGHelpMgr::Instance();
    const bool quiet = king ? help->InKingNoneState() : help->InSysNoneState();
    shield->SetActive(_info.state == kGiveUpState || quiet);
}

}  // namespace wendle
