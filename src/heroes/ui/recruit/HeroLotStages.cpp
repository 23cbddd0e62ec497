// The draw dialogs' pedestals: made from the layout's one, reset, and revealing rewards.
#include "heroes/ui/recruit/HeroLotStages.h"

#include <string>

#include "config/items/JCItemData.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "heroes/ui/cells/UIHeroStageItem.h"

namespace wendle {
namespace {

// Lays out three pedestals 250 units apart around the centre and passes reset, reveal and light
// calls on to them. Build has to run first, since it fills the slots; the other methods skip an
// empty slot, so they do nothing before it.
constexpr float kStageX[HeroLotStages::kCount] = {-250, 0, 250};

}  // namespace

void HeroLotStages::Build(UIHeroStageItem* base, eng::SceneObject* showcase, float y) {
    if (!base) {
        return;
    }
    base->GameObject().transform().SetLocalPosition({kStageX[0], y, 0});
    stages_[0] = base;
    // Decides where the copies go; the first pedestal stays under its own parent and is only
    // moved.
    eng::Transform* parent = showcase ? &showcase->transform() : base->GameObject().transform().parent();
    for (size_t i = 1; i < stages_.size(); ++i) {
        UIHeroStageItem* copy = eng::Instantiate(*base, parent);
        if (copy) {
            copy->GameObject().SetName("UIHeroStageItem" + std::to_string(i));
            copy->GameObject().transform().SetLocalPosition({kStageX[i], y, 0});
        }
        // A failed copy is stored as null, so the later pedestals keep their index and x position.
        stages_[i] = copy;
    }
}

UIHeroStageItem* HeroLotStages::At(size_t i) const { return i < stages_.size() ? stages_[i].get() : nullptr; }

void HeroLotStages::Reset() {
    for (const eng::Ref<UIHeroStageItem>& stage : stages_) {
        if (UIHeroStageItem* s = stage.get()) {
            s->ResetUI();
        }
    }
}

void HeroLotStages::Reveal(size_t i, const JCItemData& reward, bool light) {
    if (UIHeroStageItem* s = At(i)) {
        s->SetItemData(reward.GetItemDataNew());
    }
    // Without light the reward is set but stays unlit, and Light can follow on its own.
    if (light) {
        Light(i);
    }
}

void HeroLotStages::Light(size_t i) {
    if (UIHeroStageItem* s = At(i)) {
        s->PlayGetLightAni();
    }
}

}  // namespace wendle
