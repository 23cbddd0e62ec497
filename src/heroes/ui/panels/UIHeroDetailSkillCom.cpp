// The hero details' skill panel.
#include "heroes/ui/panels/UIHeroDetailSkillCom.h"

#include <any>

#include "app/ports/DialogsPort.h"
#include "config/tables/JCSkill.gen.h"
#include "engine/core/Delegate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/HeroData.h"
#include "heroes/UIHeroBagItemData.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIHeroDetailSkillCom;
    table.Register<T>("UIHeroDetailSkillCom",
                      {MemberComponentRef<eng::Image, &T::_imgSkillIcon>("_imgSkillIcon", "Image"),
                       MemberComponentRef<eng::Text, &T::_txtSkillName>("_txtSkillName", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtSkillLevel>("_txtSkillLevel", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtSkillDesc>("_txtSkillDesc", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtSkillExp>("_txtSkillExp", "Text"),
                       MemberComponentRef<eng::Image, &T::_sliderExp>("_sliderExp", "Image"),
                       MemberComponentRef<eng::Button, &T::_btnSkillUp>("_btnSkillUp", "Button")});
}

}  // namespace

void UIHeroDetailSkillCom::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

void UIHeroDetailSkillCom::Awake() {
    if (_btnSkillUp) {
        // Clearing first keeps OnClickUp the button's only listener, even if Awake runs more than
        // once.
        _btnSkillUp->onClick.RemoveAllListeners();
        _btnSkillUp->onClick.AddListener(eng::Delegate<void()>(this, &UIHeroDetailSkillCom::OnClickUp));
    }
}

// The entry has to be stored before the hero overload runs, since that overload reads _openParam
// to decide on the upgrade button. A null entry clears both the entry and the hero.
void UIHeroDetailSkillCom::Show(const std::shared_ptr<UIHeroBagItemData>& openParam) {
    _openParam = openParam;
    Show(openParam ? openParam->GetHeroData() : nullptr);
}

// With a null hero the widgets keep their last content, but _heroData is already cleared, so a
// click on the upgrade button is ignored.
void UIHeroDetailSkillCom::Show(const std::shared_ptr<HeroData>& hero) {
    _heroData = hero;
    if (!hero) {
        return;
    }
    using widget_show::SetShown;
    using widget_show::SetText;
    _skillData = hero->GetHeroSkill();
    const bool material = hero->IsMaterial();
    SetShown(_btnSkillUp.get(), _openParam && !material);
    // Without a skill row the icon, name and description stay as they were, while experience,
    // level and bar below are still updated from the hero.
    if (_skillData) {
        if (_imgSkillIcon) {
            ImageRefHelperExt::SetSpriteDynamic(_imgSkillIcon.get(), _skillData->Icon(), JCSkillData::IconRoot());
        }
        SetText(_txtSkillName.get(), _skillData->name());
        SetText(_txtSkillDesc.get(), _skillData->des());
    }
    const int64_t need = hero->SkillUpExp();
    // At the maximum the current value is replaced by the needed one, so a need of 500 reads
    // "500/500" with a full bar, whatever experience the hero still carries.
    const int64_t cur = hero->IsMaxSkill() ? need : hero->SkillExp();
    SetText(_txtSkillExp.get(), text::Format("{0}/{1}", cur, need));
    if (_txtSkillLevel) {
        SetText(_txtSkillLevel.get(), text::Format("Lv.{0}/{1}", hero->SkillLevel(), hero->SkillMaxLevel()));
        // The new level text can change the label's width, so the parent's layout is rebuilt at
        // once instead of showing the old arrangement until a later layout pass.
        eng::SceneObject* holder = _txtSkillLevel->GameObject().parent();
        if (eng::RectTransform* rect = widget_show::Rect(holder)) {
            eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        }
    }
    if (_sliderExp) {
        // Dividing as doubles keeps the fraction that integer division would drop: 120 of 480
        // gives 0.25. A need of 0 gives an empty bar instead of a division by zero.
        const float fill = need != 0 ? static_cast<float>(static_cast<double>(cur) / static_cast<double>(need)) : 0.0F;
        _sliderExp->GameObject().transform().SetLocalScale({fill, 1, 1});
    }
    // Narrows the visibility set earlier: a hero at its maximum skill loses the button too. A
    // material hero is skipped because its button is already hidden.
    if (!material) {
        SetShown(_btnSkillUp.get(), _openParam && !hero->IsMaxSkill());
    }
}

void UIHeroDetailSkillCom::OnClickUp() {
    // The maximum is tested again on the click, since the hero's skill may have risen since the
    // panel was last drawn.
    if (!_heroData || _heroData->IsMaxSkill()) {
        return;
    }
    DialogContext ctx;
    // The dialog receives the roster entry, not the bare hero.
    ctx.customContex = _openParam;
    DialogsPort::Current()->OpenUI(kSkillUp, &ctx, false);
}

}  // namespace wendle
