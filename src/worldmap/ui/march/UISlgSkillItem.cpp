// One world-map skill icon of a march hero slot.
#include "worldmap/ui/march/UISlgSkillItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/HeroSkillSlgData.h"
#include "heroes/UIHeroBagItemData.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/UIPopItem.h"

namespace wendle {
namespace {

// Shows a hero's world-map skill as an icon that answers taps. The registered fields give the
// component its images, Awake attaches the tap listener to the icon, and SetData sets the icon and
// lock mark and stores the tip texts. OnSkillClick reads those stored texts later, so the tip
// shows what the last effective SetData left.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UISlgSkillItem;
    table.Register<T>("UISlgSkillItem", {MemberComponentRef<eng::Image, &T::_imgSkill>("_imgSkill", "Image"),
                                         MemberComponentRef<eng::Image, &T::_imgUnlock>("_imgUnlock", "Image")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UISlgSkillItem::Awake() {
    if (!_imgSkill) {
        return;
    }
    // The layout may give the icon a plain image, so a button is added when there is none to take
    // the tap.
    auto* button = _imgSkill->GameObject().GetComponent<eng::Button>();
    if (!button) {
        button = _imgSkill->GameObject().AddComponent<eng::Button>();
    }
    button->onClick.AddListener(eng::Delegate<void()>(this, &UISlgSkillItem::OnSkillClick));
}

void UISlgSkillItem::SetData(const std::shared_ptr<UIHeroBagItemData>& bagData,
                             const std::shared_ptr<HeroSkillSlgData>& skillSlgData) {
    // Without a skill the cell keeps its previous icon, lock mark and texts.
    if (!skillSlgData) {
        return;
    }
    const HeroSkillSlgData& skill = *skillSlgData;
    const bool unlocked = skill.IsUnlock();
    if (_imgUnlock) {
        // Without hero data the mark stays hidden even for a locked skill, while the description
        // below still follows the lock state.
        _imgUnlock->GameObject().SetActive(bagData != nullptr && !unlocked);
    }
    ImageRefHelperExt::SetSpriteDynamic(_imgSkill.get(), skill.Icon(), std::string(HeroSkillSlgData::IconRoot));
    _skillName = skill.Name();
    // A locked skill's tip gives the star it unlocks at in place of its description.
    _skillDesc = unlocked ? skill.Des() : Localization::GetText("ui_slg_hero_2", skill.UnlockStar());
}

void UISlgSkillItem::OnSkillClick() {
    if (_imgSkill) {
        UIPopItem::Show(_imgSkill->transform().position(), _skillName + "\n" + _skillDesc);
    }
}

}  // namespace wendle
