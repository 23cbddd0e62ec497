// The talent slot.
#include "heroes/ui/panels/UIHeroTalentCom.h"

#include "config/tables/TalentData.h"
#include "engine/core/Delegate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Fills one talent slot from a TalentData and turns a click on its icon into a callback with the
// slot's index. Awake wires the icon's button to OnClickTalent, which reads talentIndex and
// clickAction at the time of the click, so the host may set both after Awake. Show is independent
// of the click and only keeps the talent and draws it.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIHeroTalentCom;
    table.Register<T>("UIHeroTalentCom", {MemberComponentRef<eng::Image, &T::_imgTalent>("_imgTalent", "Image"),
                                          MemberObjectRef<&T::_goTalentSelect>("_goTalentSelect"),
                                          MemberComponentRef<eng::Text, &T::_txtTalentName>("_txtTalentName", "Text"),
                                          MemberComponentRef<eng::Text, &T::_txtTalentLevel>("_txtTalentLevel", "Text"),
                                          MemberComponentRef<eng::Text, &T::_txtTalentUse>("_txtTalentUse", "Text"),
                                          MemberComponentRef<eng::Text, &T::_txtTalentDes>("_txtTalentDes", "Text")});
}

}  // namespace

void UIHeroTalentCom::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

void UIHeroTalentCom::Awake() {
    if (!_imgTalent) {
        return;
    }
    eng::SceneObject& target = _imgTalent->GameObject();
    eng::Button* button = target.GetComponent<eng::Button>();
    // A button already on the icon is reused, and one is added only where the layout has none.
    if (!button) {
        button = target.AddComponent<eng::Button>();
    }
    // Listeners are cleared first so that a click reaches OnClickTalent once, even on a reused
    // button.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(eng::Delegate<void()>(this, &UIHeroTalentCom::OnClickTalent));
}

void UIHeroTalentCom::Show(const std::shared_ptr<TalentData>& talent, bool isUsing) {
    // Stored before the null check: after showing no talent, Talent() returns null while the
    // widgets still show the previous one.
    _talentData = talent;
    if (!talent) {
        return;
    }
    using widget_show::SetShown;
    using widget_show::SetText;
    SetShown(_goTalentSelect.get(), isUsing);
    SetShown(_txtTalentUse.get(), isUsing);
    if (_imgTalent) {
        ImageRefHelperExt::SetSpriteDynamic(_imgTalent.get(), talent->Icon(), TalentData::IconRoot());
    }
    SetText(_txtTalentName.get(), talent->QualityName());
    SetText(_txtTalentLevel.get(), text::Format("Lv.{0}/{1}", talent->Level(), TalentData::GetMaxSkillLevel()));
    if (_txtTalentDes) {
        SetText(_txtTalentDes.get(), talent->Desc());
    }
}

void UIHeroTalentCom::OnClickTalent() {
    // Calling an empty std::function throws, so a slot without a host callback ignores the click.
    if (clickAction) {
        clickAction(talentIndex);
    }
}

}  // namespace wendle
