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
#include "heroes/HeroMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/CardFlip.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

/// The hero id a row's text names; 0 for a text that is no number.
int32_t IdOf(const std::string& text) {
    int32_t id = 0;
    const char* end = text.data() + text.size();
    // The whole text must be a number: "45" gives 45, while "45a" stops before its end and
    // "99999999999" is out of range, so both give 0.
    const auto [ptr, ec] = std::from_chars(text.data(), end, id);
    return ec == std::errc() && ptr == end ? id : 0;
}

}  // namespace

// The hero face (picture, name and its flip button) and the text face (skill name and text, the hero's group and
// its flip button), the title, the four frame lights in the hero's quality colour, and the close and return buttons.
const BindTable<UIHeroPreviewDialog>& UIHeroPreviewDialog::Bindings() {
    // Built on the first call and shared by all instances. Both flip buttons lead to PlayFlip,
    // which works out the direction from the face now up.
    static const BindTable<UIHeroPreviewDialog> table = [] {
        using U = UIHeroPreviewDialog;
        const std::string hero = "goHeroTouch";
        const std::string text = "goTextTouch";
        return BindTable<U>{
            Bind::Object(hero, &U::_goHeroTouch),
            Bind::Image(hero + "/imgHero", &U::_imgHero),
            Bind::Text(hero + "/txtHeroName", &U::_txtHeroName),
            Bind::OnClick(hero + "/btnShowText", &U::PlayFlip),
            Bind::Object(text, &U::_goTextTouch),
            Bind::Text(text + "/txtSkillName", &U::_txtSkillName),
            Bind::Text(text + "/txtSkillDesc", &U::_txtSkillDesc),
            Bind::Text(text + "/txtHeroType", &U::_txtHeroType),
            Bind::OnClick(text + "/btnHideText", &U::PlayFlip),
            Bind::Text("txtTitle", &U::_txtTitle),
            Bind::Image("imgLight1", &U::_imgLight1),
            Bind::Image("imgLight2", &U::_imgLight2),
            Bind::Image("imgLight3", &U::_imgLight3),
            Bind::Image("imgLight4", &U::_imgLight4),
            Bind::OnClick("btnClose", &U::Close),
            Bind::OnClick("btnReturn", &U::Back),
        };
    }();
    return table;
}

void UIHeroPreviewDialog::RegisterClass() {
    DialogRegistry::RegisterBound<UIHeroPreviewDialog, CGameUI>(kResKey, true, Bindings());
}

void UIHeroPreviewDialog::Awake() {
    CGameUI::Awake();
    // Without a UILink on the object the title is left as it is.
    if (!GameObject().GetComponent<UILink>()) {
        return;
    }
    SetText(_txtTitle.get(), Localization::GetText("hero_preview"));
    SetShown(_txtTitle.get(), true);
}

void UIHeroPreviewDialog::OnUIEnable() {
    CGameUI::OnUIEnable();
    // The hero is read anew on each showing, so a changed activity row shows up the next time the
    // card opens.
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
    // The rotation goes back on both faces, since the stop may have come in either half of the
    // flip and so with either face turned.
    for (eng::SceneObject* face : {_goHeroTouch.get(), _goTextTouch.get()}) {
        if (face) {
            face->transform().SetLocalRotation(restRotation_);
        }
    }
    // FlipCard changes _front only at the midpoint: stopped in the first half, the card returns to
    // the old face, and in the second half it stays on the new one.
    if (_front) {
        OnHideText();
    } else {
        OnShowText();
    }
}

// Fills both faces from the hero named by the activity row. A missing row, missing extra data or
// an unknown hero ends it early and leaves the widgets as they were.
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
    // The name's key takes the id as text and the picture takes it as a number: "45" looks up
    // "unit45_name" and loads the painting for 45.
    SetText(_txtHeroName.get(), Localization::GetText("unit" + idText + "_name"));
    SetText(_txtSkillName.get(), Localization::GetText("skillname_" + std::to_string(hero->skill)));
    SetText(_txtHeroType.get(), Localization::GetText("group_label") + ":" +
                                    Localization::GetText("group_name_" + std::to_string(hero->group)));
    if (eng::Text* name = _txtHeroName.get()) {
        name->SetColor(colour);
    }
    // The four lights and the hero's name share one colour, so all of them follow the hero's
    // quality.
    for (eng::Image* light : {_imgLight1.get(), _imgLight2.get(), _imgLight3.get(), _imgLight4.get()}) {
        if (light) {
            light->SetColor(colour);
        }
    }
    ImageRefHelperExt::SetSpriteDynamic(_imgHero.get(), Util::GetPaintNameFromType(kHeroPictureType, id),
                                        Util::GetPathRootFromType(kHeroPictureType, id), true);
    const JCSkillData* skill = heroes->GetSkillData(hero->skill, 1);
    // A skill without data empties the description, so no text of an earlier hero remains.
    SetText(_txtSkillDesc.get(), skill ? skill->des() : std::string());
}

// A press during a flip is dropped, not queued. The flag is cleared at the end of FlipCard or in
// OnUIDisable; other code that stops the routine must clear it too, or no flip would start again.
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

// Turns the visible face away, swaps the faces at the midpoint and turns the other one in. Each
// half runs for kHalfSeconds, so the flip takes about half a second.
eng::Routine UIHeroPreviewDialog::FlipCard() {
    _isFliping = true;
    // Held as a reference and resolved again on each frame, because the object may be destroyed
    // while the routine is suspended.
    eng::Ref<eng::SceneObject> face = GetClipRect();
    restRotation_ = face ? face->transform().LocalRotation() : eng::Quaternion{};
    const eng::Quaternion start = restRotation_;
    // The turn is multiplied on the right, so it is about the face's own vertical axis, whatever
    // rotation it rests in.
    const eng::Quaternion end = start * eng::Quaternion::AngleAxis(CardFlip::kAngle, {0, 1, 0});
    float t = 0;
    while (t < kHalfSeconds) {
        // Time is added before the pose is set, so the last pose has a t at or past the half:
        // frames of 0.1 seconds give 0.1, 0.2 and 0.3. Ease has to accept values above 0.25.
        t += static_cast<float>(eng::Time::deltaTime());
        if (eng::SceneObject* f = face.get()) {
            f->transform().SetLocalRotation(CardFlip::Nlerp(start, end, CardFlip::Ease(t)));
        }
        co_await eng::NextFrame{};
    }
    // _front must change before GetClipRect is asked again, as that is how the second half gets
    // the incoming face.
    if (_front) {
        OnShowText();
        _front = false;
    } else {
        OnHideText();
        _front = true;
    }
    t = 0;
    face = GetClipRect();
    // The incoming face runs from end back to start and so comes to rest where the other one
    // began. Nothing suspends between the swap and its first pose, so it is not drawn with the
    // rotation it had while hidden.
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
