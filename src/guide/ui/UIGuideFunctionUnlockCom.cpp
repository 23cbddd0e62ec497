// The function-unlock notice: the unlocked function, the next one and how it unlocks.
#include "guide/ui/UIGuideFunctionUnlockCom.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "guide/FunctionData.h"
#include "guide/FunctionMgr.h"
#include "guide/GuideSysPathData.h"
#include "ui/framework/ImageRefHelperExt.h"

namespace wendle {
namespace {

using T = UIGuideFunctionUnlockCom;

template <class R>
eng::UiField Ref(const char* name, const char* type, eng::Ref<R> T::*member) {
    return eng::fields::ComponentRef<T, R>(
        name, type, [member](const T& t) { return (t.*member).get(); }, [member](T& t, R* r) { t.*member = r; });
}

void RegisterType(eng::UiTypeTable& table) {
    table.Register<T>(
        "UIGuideFunctionUnlockCom",
        {Ref("_imgUnlockIcon", "Image", &T::_imgUnlockIcon), Ref("_imgNextIcon", "Image", &T::_imgNextIcon),
         Ref("_txtUnlockName", "Text", &T::_txtUnlockName), Ref("_txtNextName", "Text", &T::_txtNextName),
         Ref("_txtNextTip", "Text", &T::_txtNextTip), Ref("_btnConfirm", "Button", &T::_btnConfirm),
         eng::fields::ObjectRef<T>(
             "_goTip", [](const T& t) { return t._goTip.get(); }, [](T& t, eng::SceneObject* o) { t._goTip = o; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

/// The parent of `o` when it lies inside the notice: a layout that puts `o` right under the notice has no block of
/// its own to show or hide, and the notice itself is not that block.
eng::SceneObject* BlockOf(const eng::Component& notice, const eng::SceneObject* o) {
    eng::Transform* parent = o ? o->transform().parent() : nullptr;
    if (!parent || parent == &notice.GameObject().transform()) {
        return nullptr;
    }
    for (eng::Transform* t = parent->parent(); t; t = t->parent()) {
        if (t == &notice.GameObject().transform()) {
            return &parent->GameObject();
        }
    }
    return nullptr;
}

void SetActive(eng::SceneObject* o, bool on) {
    if (o) {
        o->SetActive(on);
    }
}

void SetLabel(eng::Text* label, std::string text) {
    if (label) {
        label->SetText(std::move(text));
    }
}

}  // namespace

void UIGuideFunctionUnlockCom::Awake() {
    if (_btnConfirm) {
        // Only the confirmation closes the notice: the layout's own handlers are replaced.
        _btnConfirm->onClick.RemoveLayoutListeners();
        _btnConfirm->onClick.RemoveAllListeners();
        _btnConfirm->onClick.AddListener(eng::Delegate<void()>(this, &UIGuideFunctionUnlockCom::OnConfirm));
    }
}

void UIGuideFunctionUnlockCom::Show(const GuideSysPathData& data, std::function<void()> callback) {
    GameObject().SetActive(true);
    _showData = &data;
    _callback = std::move(callback);
    InitContent();
}

void UIGuideFunctionUnlockCom::OnConfirm() {
    GameObject().SetActive(false);
    if (std::function<void()> done = _callback) {
        done();
    }
}

void UIGuideFunctionUnlockCom::InitContent() {
    if (!_showData) {
        return;
    }
    const GuideSysPathData& d = *_showData;
    ImageRefHelperExt::SetSpriteDynamic(_imgUnlockIcon.get(), d.UnlockFuncIcon(), GuideSysPathData::ImgRoot(), false,
                                        1);
    SetLabel(_txtUnlockName.get(), d.CurFuncName());
    const bool next = d.NextFuncID() > 0;
    SetActive(BlockOf(*this, _goTip.get()), next);
    SetActive(_txtNextTip ? &_txtNextTip->GameObject() : nullptr, next);
    SetActive(BlockOf(*this, _imgNextIcon ? &_imgNextIcon->GameObject() : nullptr), next);
    if (!next) {
        return;
    }
    ImageRefHelperExt::SetSpriteDynamic(_imgNextIcon.get(), d.NextFuncIcon(), GuideSysPathData::ImgRoot(), false, 1);
    SetLabel(_txtNextName.get(), d.NextFuncName());
    // A next function missing from the table has no condition to tell.
    FunctionData* fn = FunctionMgr::Instance()->GetFunctionData(d.NextFuncID());
    SetLabel(_txtNextTip.get(), fn ? fn->UnlockTip() : std::string());
}

}  // namespace wendle
