// The featured hero's preview card: its widgets, the texts and picture of the hero and the eased flip.
#include "activities/ui/heroes/UIHeroPreviewDialog.h"

#include <charconv>
#include <string>

#include "activities/ActivityMgr.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCSkill.gen.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hall/CardFlip.h"
#include "heroes/HeroMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

/// The hero id a row's text names; 0 for a text that is no number.
int32_t IdOf(const std::string& text) {
    int32_t id = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, id);
    return ec == std::errc() && ptr == end ? id : 0;
}

}  // namespace

std::vector<eng::WidgetRow> UIHeroPreviewDialog::Widgets() {
    using K = eng::WidgetKind;
    return {{"goHeroTouch", K::Go, {}},
            {"goHeroTouch/imgHero", K::Img, {}},
            {"goHeroTouch/txtHeroName", K::Txt, {}},
            {"goHeroTouch/btnShowText", K::Btn, {}},
            {"goTextTouch", K::Go, {}},
            {"goTextTouch/txtSkillName", K::Txt, {}},
            {"goTextTouch/txtSkillDesc", K::Txt, {}},
            {"goTextTouch/txtHeroType", K::Txt, {}},
            {"goTextTouch/btnHideText", K::Btn, {}},
            {"txtTitle", K::Txt, {}},
            {"imgLight1", K::Img, {}},
            {"imgLight2", K::Img, {}},
            {"imgLight3", K::Img, {}},
            {"imgLight4", K::Img, {}},
            {"btnClose", K::Btn, {}},
            {"btnReturn", K::Btn, {}}};
}

void UIHeroPreviewDialog::RegisterClass() {
    DialogRegistry::Register<UIHeroPreviewDialog, CGameUI>(kResKey, true, Widgets());
}

void UIHeroPreviewDialog::Awake() {
    CGameUI::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _goHeroTouch = link->Get("goHeroTouch");
    _goTextTouch = link->Get("goTextTouch");
    _txtHeroName = link->Get<eng::Text>("txtHeroName");
    _txtSkillName = link->Get<eng::Text>("txtSkillName");
    _txtSkillDesc = link->Get<eng::Text>("txtSkillDesc");
    _txtHeroType = link->Get<eng::Text>("txtHeroType");
    _txtTitle = link->Get<eng::Text>("txtTitle");
    _imgHero = link->Get<eng::Image>("imgHero");
    _imgLight1 = link->Get<eng::Image>("imgLight1");
    _imgLight2 = link->Get<eng::Image>("imgLight2");
    _imgLight3 = link->Get<eng::Image>("imgLight3");
    _imgLight4 = link->Get<eng::Image>("imgLight4");
    SetText(_txtTitle.get(), Localization::GetText("hero_preview"));
    SetShown(_txtTitle.get(), true);
    link->AddClickEvent("btnShowText", [this] { PlayFlip(); });
    link->AddClickEvent("btnHideText", [this] { PlayFlip(); });
    link->AddClickEvent("btnClose", [this] { Close(); });
    link->AddClickEvent("btnReturn", [this] { Back(); });
}

void UIHeroPreviewDialog::OnUIEnable() {
    CGameUI::OnUIEnable();
    InitUI();
}

void UIHeroPreviewDialog::OnUIDisable() {
    CGameUI::OnUIDisable();
    // Hiding stops the flip's routine; a flip left half-way would keep the card turned and refuse every later
    // flip, so the face turned puts its rotation back and the card shows the side it had before.
    if (!_isFliping) {
        return;
    }
    StopAllRoutines();
    _isFliping = false;
    for (eng::SceneObject* face : {_goHeroTouch.get(), _goTextTouch.get()}) {
        if (face) {
            face->transform().SetLocalRotation(restRotation_);
        }
    }
    if (_front) {
        OnHideText();
    } else {
        OnShowText();
    }
}

void UIHeroPreviewDialog::InitUI() {
    const JCActivityData* act = ActivityMgr::Instance()->GetConfigFromType(kHeroActivity);
    const std::string idText = act && act->extraData ? act->extraData->heroId : std::string();
    const int32_t id = IdOf(idText);
    HeroMgr* heroes = HeroMgr::Instance();
    const std::shared_ptr<JCHeroData> hero = heroes->GetHeroConfig(id);
    if (!hero) {
        return;
    }
    const eng::Color colour = Util::GetColorByQuality(hero->quality);
    SetText(_txtHeroName.get(), Localization::GetText("unit" + idText + "_name"));
    SetText(_txtSkillName.get(), Localization::GetText("skillname_" + std::to_string(hero->skill)));
    SetText(_txtHeroType.get(), Localization::GetText("group_label") + ":" +
                                    Localization::GetText("group_name_" + std::to_string(hero->group)));
    if (eng::Text* name = _txtHeroName.get()) {
        name->SetColor(colour);
    }
    for (eng::Image* light : {_imgLight1.get(), _imgLight2.get(), _imgLight3.get(), _imgLight4.get()}) {
        if (light) {
            light->SetColor(colour);
        }
    }
    ImageRefHelperExt::SetSpriteDynamic(_imgHero.get(), Util::GetPaintNameFromType(kHeroPictureType, id),
                                        Util::GetPathRootFromType(kHeroPictureType, id), true);
    const JCSkillData* skill = heroes->GetSkillData(hero->skill, 1);
    SetText(_txtSkillDesc.get(), skill ? skill->des() : std::string());
}

void UIHeroPreviewDialog::PlayFlip() {
    if (_isFliping) {
        return;
    }
    StartRoutine(FlipCard());
}

eng::SceneObject* UIHeroPreviewDialog::GetClipRect() const { return _front ? _goHeroTouch.get() : _goTextTouch.get(); }

void UIHeroPreviewDialog::OnShowText() {
    SetShown(_goHeroTouch.get(), false);
    SetShown(_goTextTouch.get(), true);
}

void UIHeroPreviewDialog::OnHideText() {
    SetShown(_goHeroTouch.get(), true);
    SetShown(_goTextTouch.get(), false);
}

eng::Routine UIHeroPreviewDialog::FlipCard() {
    _isFliping = true;
    eng::Ref<eng::SceneObject> face = GetClipRect();
    restRotation_ = face ? face->transform().LocalRotation() : eng::Quaternion{};
    const eng::Quaternion start = restRotation_;
    const eng::Quaternion end = start * eng::Quaternion::AngleAxis(CardFlip::kAngle, {0, 1, 0});
    float t = 0;
    while (t < kHalfSeconds) {
        t += static_cast<float>(eng::Time::deltaTime());
        if (eng::SceneObject* f = face.get()) {
            f->transform().SetLocalRotation(CardFlip::Nlerp(start, end, CardFlip::Ease(t)));
        }
        co_await eng::NextFrame{};
    }
    if (_front) {
        OnShowText();
        _front = false;
    } else {
        OnHideText();
        _front = true;
    }
    t = 0;
    face = GetClipRect();
    while (t < kHalfSeconds) {
        t += static_cast<float>(eng::Time::deltaTime());
        if (eng::SceneObject* f = face.get()) {
            f->transform().SetLocalRotation(CardFlip::Nlerp(end, start, CardFlip::Ease(t)));
        }
        co_await eng::NextFrame{};
    }
    _isFliping = false;
}

}  // namespace wendle
