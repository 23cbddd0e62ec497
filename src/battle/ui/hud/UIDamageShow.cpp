// One floating number label of the battle.
#include "battle/ui/hud/UIDamageShow.h"

#include "battle/ui/hud/NumberTipUtils.h"
#include "engine/core/RandomSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"

namespace wendle {
namespace {

// Drives one reusable number label. SetView writes colour and text and puts the label at its
// start, then a move each frame raises it until it has climbed past kRise. Move parks a finished
// label at once, while MoveDeferringPark leaves that to a later Park, which a SetView in between
// cancels.
void RegisterType(eng::UiTypeTable& table) {
    using T = UIDamageShow;
    table.Register<T>("UIDamageShow", {eng::fields::MemberComponentRef<eng::Text, &T::text>("text", "Text")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void UIDamageShow::SetView(const NumberTipData& data) {
    // A last value of 0 counts as no earlier use, so colour and text are then both written. Colour
    // is taken to depend on the damage flag alone.
    const bool sameKind = lastData_.value != 0 && lastData_.isDamage == data.isDamage;
    isDamageTip_ = data.isDamage;
    if (eng::Text* label = text.get()) {
        if (!sameKind) {
            label->SetColor(data.color);
        }
        if (!sameKind || lastData_.value != data.value) {
            NumberTipUtils::WriteValueStr(data.isDamage, data.value, valueText_);
            label->SetText(valueText_);
        }
    }
    const float dx = jitter_ ? jitter_->Range(-kJitter, kJitter) : 0;
    const float dy = jitter_ ? jitter_->Range(-kJitter, kJitter) : 0;
    initialPosition_ = eng::Vector3(data.pos.x + dx, data.pos.y + dy + kLift, kShownZ);
    currentPosition_ = initialPosition_;
    parkPending_ = false;
    PutAt(currentPosition_);
    lastData_ = data;
}

bool UIDamageShow::Move(float deltaTime) {
    const bool finished = MoveDeferringPark(deltaTime);
    Park();
    return finished;
}

bool UIDamageShow::MoveDeferringPark(float deltaTime) {
    currentPosition_.y += moveSpeed_ * deltaTime;
    // At 0.6 units per second and 0.1 s frames, six moves reach 0.36 and the seventh, at 0.42,
    // finishes.
    const bool finished = currentPosition_.y - initialPosition_.y > kRise;
    if (finished) {
        currentPosition_.z = kParkedZ;
        parkPending_ = true;
        return true;
    }
    PutAt(currentPosition_);
    return false;
}

void UIDamageShow::Park() {
    if (parkPending_) {
        parkPending_ = false;
        PutAt(currentPosition_);
    }
}

void UIDamageShow::PutAt(const eng::Vector3& world) {
    // The matrix turns a world point into the parent's space, so it only applies while there is a
    // parent.
    if (worldToParent_ && GameObject().parent()) {
        transform().SetLocalPosition(worldToParent_->MultiplyPoint(world));
        return;
    }
    transform().SetPosition(world);
}

}  // namespace wendle
