// One side's block on a replay.
#include "battle/ui/hud/ReplayPlayerInfo.h"

#include <cmath>
#include <string>

#include "battle/world/BattleCreateInfo.h"
#include "battle/world/BattleWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/CEventManager.h"
#include "net/records/PlayerRecords.gen.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using Mode = EBattleGroupType;

// Rounds to the nearest whole number because a roll passes through fractions: 1234.6 is shown as
// 1,235. A missing label is skipped.
void Show(eng::Text* label, float value) {
    if (label) {
        label->SetText(text::Format("{0:N0}", static_cast<int64_t>(std::llround(value))));
    }
}

}  // namespace

bool ReplayPlayerInfo::IsLootFree(EBattleGroupType mode) {
    switch (mode) {
        case Mode::AlliancePK:
        case Mode::BattleGroupArena:
        case Mode::BattleGroupStraddleArena:
        case Mode::BattleGroupMiningWarfare:
        case Mode::BattleGroupStraddleMiningWarfare:
        case Mode::BattleGVG:
            return true;
        // `None`, which RecordedMode gives without a battle, lands here too, so the counters then
        // show loot.
        default:
            return false;
    }
}

EBattleGroupType ReplayPlayerInfo::RecordedMode() {
    const BattleWorld* world = BattleWorld::Instance();
    return world ? world->CreateInfo().subMode : Mode::None;
}

void ReplayPlayerInfo::OnEnable() {
    CEventManager::RegEventHandler<CEvent::BattleEvt::OnResChangeEvent>(
        this, [this](const EventSender&, const CEvent::BattleEvt::OnResChangeEvent&) { OnResChangeEventHandler(); });
    Init();
    // OnDisable ends only the roll, so pulses of an earlier showing are ended here. A pulse still
    // held as playing would make PulseChanged skip its icon.
    for (eng::Ref<eng::Tween>& pulse : _resIconAnimas) {
        if (eng::Tween* t = pulse.get()) {
            t->Kill();
        }
        pulse = nullptr;
    }
}

void ReplayPlayerInfo::OnDisable() {
    CEventManager::UnregEventHandler(this);
    KillRoll();
}

// Clears the reference as well as killing the tween, so a second call finds nothing to do.
void ReplayPlayerInfo::KillRoll() {
    if (eng::Tween* t = _resAnim.get()) {
        t->Kill();
    }
    _resAnim = nullptr;
}

void ReplayPlayerInfo::SetRes(const eng::Vector3& res) {
    const Mode mode = RecordedMode();
    // The zeroing sits here and not in the callers, so Init and each step of a roll obey it alike.
    Res = IsLootFree(mode) ? eng::Vector3(0, 0, 0) : res;
    Show(txtCoins.get(), Res.x);
    Show(txtOils.get(), Res.y);
    Show(txtU.get(), Res.z);
    if (eng::Text* third = txtU.get()) {
        // The third counter is switched through the label's parent, so whatever is grouped with
        // the label goes with it.
        if (eng::SceneObject* group = third->GameObject().parent()) {
            group->SetActive(mode != Mode::BattleGroupHonor && mode != Mode::BattleGroupStraddlePVP);
        }
    }
}

// An index past the last icon, an icon never pulsed and a finished pulse all give false.
bool ReplayPlayerInfo::Pulsing(size_t icon) const {
    const eng::Tween* t = icon < _resIconAnimas.size() ? _resIconAnimas[icon].get() : nullptr;
    return t && t->IsPlaying();
}

void ReplayPlayerInfo::OnResChangeEventHandler() {
    if (IsLootFree(RecordedMode())) {
        return;
    }
    // Two rolls would both write `Res`, so the old one ends first. The new one starts from the
    // values on show: at 400 on the way to 1000, a new target of 1500 rolls from 400 to 1500 over
    // the full time.
    KillRoll();
    // The callbacks run on later frames, so they hold a reference they can test instead of a bare
    // `this`.
    eng::Ref<ReplayPlayerInfo> self(this);
    eng::Tween& roll =
        eng::TweenManager::Get().To<eng::Vector3>([self] { return self ? self->GetRes() : eng::Vector3(); },
                                                  [self](const eng::Vector3& v) {
                                                      if (self) {
                                                          self->SetRes(v);
                                                      }
                                                  },
                                                  EndValues(), kRollSeconds);
    roll.SetTarget(this, Life());
    _resAnim = &roll;
}

void ReplayPlayerInfo::PulseChanged(float scale) {
    const eng::Vector3 target = EndValues();
    const float shown[3] = {Res.x, Res.y, Res.z};
    const float wanted[3] = {target.x, target.y, target.z};
    eng::Image* icons[3] = {imgCoins.get(), imgOils.get(), imgU.get()};
    for (size_t i = 0; i < 3; ++i) {
        // Compares whole parts only, so a counter at 99.7 with a target of 99 counts as unchanged.
        // Skipping an icon that still pulses keeps two tweens from scaling it at once.
        if (static_cast<int64_t>(shown[i]) == static_cast<int64_t>(wanted[i]) || !icons[i] || Pulsing(i)) {
            continue;
        }
        eng::Tween& pulse = eng::DOScale(icons[i]->transform(), scale, kPulseSeconds);
        // Yoyo runs the scale out and back, so after the eight loops the icon is at the size it
        // started from.
        pulse.SetLoops(kPulseLoops, eng::LoopType::Yoyo);
        _resIconAnimas[i] = &pulse;
    }
}

void ReplayPlayerInfo::ShowPlayer(const battle::PlayerInfo& player) {
    // A side without a record is valid: it shows level 0, an empty name and no alliance.
    const CJsonPlayer* record = player.PlayerData.get();
    if (eng::Text* t = txtLv.get()) {
        t->SetText(std::to_string(record ? record->UserLv() : 0));
    }
    if (eng::Text* t = txtName.get()) {
        t->SetText(record ? record->UserName() : std::string());
    }
    // Alliance ids start at 1. Below that the name is emptied and the emblem hidden, so nothing
    // from an earlier side stays on show.
    const bool inUnion = record && record->UnionId() >= 1;
    if (eng::Text* t = txtUnion.get()) {
        t->SetText(inUnion ? record->UnionName() : std::string());
    }
    widget_show::SetShown(ImgUnionIcon.get(), inUnion);
    if (inUnion) {
        ImageRefHelperExt::SetSpriteDynamic(ImgUnionIcon.get(), record->UnionIcon(), "");
    }
}

}  // namespace wendle
