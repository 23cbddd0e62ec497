// One world-map skill block of a hero's world-map page.
#include "worldmap/ui/march/UIHeroDetailSkillSlgCom.h"

#include <string>

#include "app/ports/DialogsPort.h"
#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/math/Vector3.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/HeroSkillSlgData.h"
#include "heroes/UIHeroBagItemData.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/WidgetShow.h"
#include "util/io/UtilityFile.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// Draws one skill of a hero and turns its two buttons into actions. The registered fields tie the
// widgets to the layout, Awake wires the buttons, and Show stores the hero record and the skill
// before filling the widgets. The click handlers work from that stored pair, so a tap refers to
// the skill shown last. Upgrading opens a dialog by name and hands it the hero and the skill
// index; a tap on the unlock button shows the same hint that stands in for a locked skill's
// description.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIHeroDetailSkillSlgCom;
    // The field names are also the keys under which the details page lists the widget paths of
    // each block, so a rename has to be made in both places.
    table.Register<T>("UIHeroDetailSkillSlgCom",
                      {MemberComponentRef<eng::Image, &T::_imgSkillIcon>("_imgSkillIcon", "Image"),
                       MemberComponentRef<eng::Text, &T::_txtSkillName>("_txtSkillName", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtSkillLevel>("_txtSkillLevel", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtSkillDesc>("_txtSkillDesc", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtSkillExp>("_txtSkillExp", "Text"),
                       MemberComponentRef<eng::Image, &T::_sliderExp>("_sliderExp", "Image"),
                       MemberComponentRef<eng::Button, &T::_btnSkillUp>("_btnSkillUp", "Button"),
                       MemberComponentRef<eng::Button, &T::_btnUnlock>("_btnUnlock", "Button")});
}

/// The unlock hint of a locked skill.
std::string UnlockHint(const HeroSkillSlgData& skill) {
    return Localization::GetText("ui_slg_hero_2", skill.UnlockStar());
}

}  // namespace

void UIHeroDetailSkillSlgCom::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

void UIHeroDetailSkillSlgCom::Awake() {
    if (eng::Button* up = _btnSkillUp.get()) {
        // Clearing first keeps one handler per button if Awake runs again; two would open the
        // dialog twice for one tap.
        up->onClick.RemoveAllListeners();
        up->onClick.AddListener([this] { OnClickUp(); });
    }
    if (eng::Button* unlock = _btnUnlock.get()) {
        unlock->onClick.RemoveAllListeners();
        unlock->onClick.AddListener([this] { OnClickUnlock(); });
    }
}

void UIHeroDetailSkillSlgCom::Show(const std::shared_ptr<UIHeroBagItemData>& openParam,
                                   const std::shared_ptr<HeroSkillSlgData>& skillSlgData, bool isOther) {
    // Both are stored before the null check, so after a null skill the click handlers do nothing
    // instead of acting on the previous one.
    _openParam = openParam;
    _skillData = skillSlgData;
    if (!_skillData) {
        return;
    }
    const HeroSkillSlgData& skill = *_skillData;
    const bool unlocked = skill.IsUnlock();
    const bool hasHero = _openParam != nullptr;
    // At most one of the two buttons shows: upgrade for an unlocked skill, unlock for a locked
    // one, and neither without an own hero record.
    SetShown(_btnSkillUp.get(), hasHero && unlocked);
    SetShown(_btnUnlock.get(), hasHero && !unlocked);

    // The icon name comes from the table: one that would leave its folder is not loaded.
    const std::string icon = skill.Icon();
    // An empty name leaves the image with the sprite it already has.
    if (!icon.empty()) {
        if (Utility::SafeJoin(HeroSkillSlgData::IconRoot, icon)) {
            ImageRefHelperExt::SetSpriteDynamic(_imgSkillIcon.get(), icon, std::string(HeroSkillSlgData::IconRoot));
        } else {
            eng::Logger::Write(eng::LogType::Warning,
                               "UIHeroDetailSkillSlgCom: icon name refused, it leaves its folder");
        }
    }
    SetText(_txtSkillName.get(), skill.Name());
    SetText(_txtSkillDesc.get(), unlocked ? skill.Des() : UnlockHint(skill));

    const bool atMax = skill.IsMaxSkill();
    const int32_t need = skill.SkillUpExp();
    // At the top level the count is set equal to the need, so the text reads as complete, for
    // example 200/200, whatever experience the skill holds.
    const int32_t have = atMax ? need : skill.Exp();
    SetText(_txtSkillExp.get(), text::Format("{0}/{1}", have, need));
    SetText(_txtSkillLevel.get(), text::Format("Lv.{0}/{1}", skill.Level(), skill.MaxLevel()));
    if (eng::Text* level = _txtSkillLevel.get()) {
        // The level text sits in a holder whose layout depends on it, so the holder is laid out
        // again at once, after the new text is set.
        if (eng::SceneObject* holder = level->GameObject().parent()) {
            if (auto* rect = holder->GetComponent<eng::RectTransform>()) {
                eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
            }
        }
    }
    if (eng::Image* fill = _sliderExp.get()) {
        // The cast avoids integer division: 30 of 120 gives 0.25, not 0. A need of 0 gives an
        // empty bar instead of a division by zero.
        const float ratio = need != 0 ? static_cast<float>(have) / static_cast<float>(need) : 0.0F;
        fill->transform().SetLocalScale(eng::Vector3{ratio, 1, 1});
    }
    // Testing the active state keeps a locked skill's upgrade button hidden; without it, a locked
    // skill below its top level would get the button back here.
    if (_btnSkillUp && _btnSkillUp->GameObject().ActiveSelf()) {
        SetShown(_btnSkillUp.get(), hasHero && !atMax);
    }
    // This comes last because it overrides the choices above: another player's hero offers no
    // action, even if a hero record was passed.
    if (isOther) {
        SetShown(_btnSkillUp.get(), false);
        SetShown(_btnUnlock.get(), false);
    }
    if (eng::Image* fill = _sliderExp.get()) {
        // Hides the whole bar at the top level by way of the fill's parent, which in the page's
        // layout also holds the experience text.
        SetShown(fill->GameObject().parent(), !atMax);
    }
}

void UIHeroDetailSkillSlgCom::OnClickUp() {
    if (!_skillData || _skillData->IsMaxSkill()) {
        return;
    }
    DialogContext ctx;
    // The upgrade dialog casts this value back to a shared pointer to UIHeroBagItemData, and the
    // cast needs that exact type. Storing another pointer type here would make the dialog skip its
    // content.
    ctx.customContex = _openParam;
    // The dialog looks the skill up by this index in the hero's skill table.
    ctx.tabIndex = _skillData->Index();
    DialogsPort::Current()->OpenUI(kUpgradeDialog, &ctx, false);
}

void UIHeroDetailSkillSlgCom::OnClickUnlock() {
    if (_skillData) {
        UIPopupTips::Show(UnlockHint(*_skillData));
    }
}

}  // namespace wendle
