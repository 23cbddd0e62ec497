// The guide overlay's plot dialogue: speakers, portraits, the line and its voice, step by step.
#include "guide/ui/UIGuidePlotCom.h"

#include <utility>

#include "app/ports/AudioPort.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/TriggerPlotMgr.h"
#include "ui/framework/ImageRefHelperExt.h"

namespace wendle {
namespace {

// Pages through a plot dialogue one step at a time. Show stores the first step's id and the
// callback, then calls ShowGuide, which the next button calls again on each press. ShowGuide draws
// the step whose id is stored and replaces that id with the following one, so _triggerGuideID
// names the step still to come, not the one on screen. The templates above the registration let
// the type table read and write the widget members by field name.
template <class R>
eng::UiField Ref(const char* name, const char* type, eng::Ref<R> UIGuidePlotCom::*member) {
    return eng::fields::ComponentRef<UIGuidePlotCom, R>(
        name, type, [member](const UIGuidePlotCom& t) { return (t.*member).get(); },
        [member](UIGuidePlotCom& t, R* r) { t.*member = r; });
}

eng::UiField ObjRef(const char* name, eng::Ref<eng::SceneObject> UIGuidePlotCom::*member) {
    return eng::fields::ObjectRef<UIGuidePlotCom>(
        name, [member](const UIGuidePlotCom& t) { return (t.*member).get(); },
        [member](UIGuidePlotCom& t, eng::SceneObject* o) { t.*member = o; });
}

void RegisterType(eng::UiTypeTable& table) {
    using T = UIGuidePlotCom;
    table.Register<T>("UIGuidePlotCom",
                      {Ref("_imgLeft", "Image", &T::_imgLeft), Ref("_imgRight", "Image", &T::_imgRight),
                       Ref("_txtNameLeft", "Text", &T::_txtNameLeft), Ref("_txtNameRight", "Text", &T::_txtNameRight),
                       Ref("_txtContent", "Text", &T::_txtContent), Ref("_btnNext", "Button", &T::_btnNext),
                       ObjRef("_goLeftArrow", &T::_goLeftArrow), ObjRef("_goRightArrow", &T::_goRightArrow)});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

// An empty icon only sets the image's alpha to 0: its active flag and its old sprite are left
// alone.
void SetPortrait(eng::Image* img, const std::string& icon) {
    if (!img) {
        return;
    }
    if (icon.empty()) {
        img->SetColor({1, 1, 1, 0});
        return;
    }
    ImageRefHelperExt::SetSpriteDynamic(img, icon, TriggerPlotGuideData::IconRoot, true, 1);
}

void SetLabel(eng::Text* label, std::string text) {
    if (label) {
        label->SetText(std::move(text));
    }
}

}  // namespace

void UIGuidePlotCom::Awake() {
    if (_btnNext) {
        // The layout's own handlers would page twice or elsewhere: only this one pages.
        _btnNext->onClick.RemoveLayoutListeners();
        _btnNext->onClick.RemoveAllListeners();
        // Added after both removals, since clearing the list later would drop this handler too.
        _btnNext->onClick.AddListener(eng::Delegate<void()>(this, &UIGuidePlotCom::ShowGuide));
    }
}

// Both members are set before ShowGuide reads them. A second call during a running chain replaces
// the callback without running the old one.
void UIGuidePlotCom::Show(int32_t plotID, std::function<void()> callback) {
    _triggerGuideID = plotID;
    _callback = std::move(callback);
    GameObject().SetActive(true);
    ShowGuide();
}

// With a chain 7, 8, 0, Show draws 7 and stores 8, the first press draws 8 and stores 0, and the
// second press finds no step, runs the callback and hides the dialogue. An id of 0 or less is
// never looked up.
void UIGuidePlotCom::ShowGuide() {
    const TriggerPlotGuideData* step =
        _triggerGuideID > 0 ? TriggerPlotMgr::Instance()->GetGuideData(_triggerGuideID) : nullptr;
    if (!step) {
        // Moved to a local and cleared before the call, so one chain runs its callback once and
        // the member is already empty while it runs.
        std::function<void()> done = std::move(_callback);
        _callback = nullptr;
        if (done) {
            done();
        }
        GameObject().SetActive(false);
        return;
    }
    const std::string left = step->IconLeft();
    const std::string right = step->IconRight();
    if (_goLeftArrow) {
        _goLeftArrow->SetActive(!left.empty());
    }
    if (_goRightArrow) {
        _goRightArrow->SetActive(!right.empty());
    }
    SetPortrait(_imgLeft.get(), left);
    SetPortrait(_imgRight.get(), right);
    SetLabel(_txtNameLeft.get(), step->NameLeft());
    SetLabel(_txtNameRight.get(), step->NameRight());
    SetLabel(_txtContent.get(), step->Content());
    if (const std::string sound = step->Sound(); !sound.empty()) {
        AudioPort::Current()->PlaySound(sound, static_cast<AudioGroupType>(kSoundGroup), nullptr, 1);
    }
    // An id that leads nowhere ends the chain on the next press, not here, so the last line stays
    // up until it is tapped.
    _triggerGuideID = step->nextGuideID();
}

}  // namespace wendle
