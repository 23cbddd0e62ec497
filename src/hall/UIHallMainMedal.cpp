// The hall's medal button: its fields, the lock look and the jump.
#include "hall/UIHallMainMedal.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "guide/FunctionData.h"
#include "guide/FunctionMgr.h"
#include "ui/common/widgets/GrayGraphics.h"

namespace wendle {
namespace {

// The button field is built as a separate local so that it can be flagged optional before it is
// moved into the list. The lock object and the grey component keep the flag they were created
// with.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIHallMainMedal;
    eng::UiField btn = MemberComponentRef<eng::Button, &T::_btnMedal>("_btnMedal", "Button");
    btn.optional = true;
    table.Register<T>(
        "UIHallMainMedal",
        {MemberObjectRef<&T::_goLock>("_goLock"),
         MemberComponentRef<GrayGraphics, &T::_grayGraphics>("_grayGraphics", "GrayGraphics"), std::move(btn)});
}

[[maybe_unused]] const bool kShipped = [] {
    // Runs while the program's static objects are initialised. The constant exists only to make
    // this call happen.
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void UIHallMainMedal::Awake() {
    if (eng::Button* btn = _btnMedal.get()) {
        // Drops listeners already on the button, so that a click through this event runs the jump
        // once and nothing else.
        btn->onClick.RemoveAllListeners();
        btn->onClick.AddListener(eng::Delegate<void()>(this, &UIHallMainMedal::OnClickMedal));
    }
}

void UIHallMainMedal::SetActive(bool active) { GameObject().SetActive(active); }

void UIHallMainMedal::Show(FunctionData* functionData) {
    // A null function changes nothing: name, lock mark and grey state stay as they were.
    if (!functionData) {
        return;
    }
    GameObject().SetName(std::to_string(functionData->funcID()));
    // The lock follows `kMedalFunc`, whichever function was passed in; `functionData` only
    // supplies the object's name and the dialog check. An open function whose dialog is missing
    // therefore still looks locked.
    const bool unlocked = FunctionMgr::Instance()->IsFuncUnlock(kMedalFunc, false) && !functionData->DialogMissing();
    if (eng::SceneObject* lock = _goLock.get()) {
        lock->SetActive(!unlocked);
    }
    if (GrayGraphics* gray = _grayGraphics.get()) {
        gray->SetGray(!unlocked);
    }
    if (unlocked) {
        SetRed();
    }
}

void UIHallMainMedal::OnClickMedal() { FunctionMgr::Instance()->JumpFunc(kMedalFunc); }

}  // namespace wendle
