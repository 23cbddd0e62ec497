// The error box: the kept object, its text and its quitting button.
#include "ui/flow/UIErrorBox.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {

// The rows only name the two widgets and their kinds; no member pointers are bound here, so the
// fields stay empty until Create looks the children up by name.
void UIErrorBox::RegisterClass() {
    DialogRegistry::Register<UIErrorBox, CGameUI>(
        kResKey, false, {{"Content", eng::WidgetKind::Txt, {}}, {"OK", eng::WidgetKind::Btn, {}}});
}

// Call it before Show and once per box, since each call adds another click listener that refers to
// this dialog. A null object leaves the text and button refs untouched and returns.
void UIErrorBox::Create(eng::SceneObject* cloneObject) {
    _cloneObject = eng::Ref<eng::SceneObject>(cloneObject);
    if (!cloneObject) {
        return;
    }
    eng::SceneObject* content = cloneObject->FindChild("Content");
    eng::SceneObject* ok = cloneObject->FindChild("OK");
    _content = eng::Ref<eng::Text>(content ? content->GetComponent<eng::Text>() : nullptr);
    _btnOK = eng::Ref<eng::Button>(ok ? ok->GetComponent<eng::Button>() : nullptr);
    if (eng::Button* button = _btnOK.get()) {
        button->onClick.AddListener([this] { OnClickOK(); });
    }
}

// The text is set before the box becomes active, so it never appears with an old message. Without
// a box or a text the matching step is skipped.
void UIErrorBox::Show(const std::string& content) {
    if (eng::Text* text = _content.get()) {
        text->SetText(content);
    }
    if (eng::SceneObject* box = _cloneObject.get()) {
        box->SetActive(true);
        box->transform().SetAsLastSibling();
    }
}

void UIErrorBox::Hide() {
    if (eng::Text* text = _content.get()) {
        text->SetText("");
    }
    if (eng::SceneObject* box = _cloneObject.get()) {
        box->SetActive(false);
    }
}

// False also before Create, or once the box object is gone.
bool UIErrorBox::ActiveSelf() const {
    const eng::SceneObject* box = _cloneObject.get();
    return box && box->ActiveSelf();
}

void UIErrorBox::OnClickOK() {
    if (eng::Engine* engine = eng::Engine::Current()) {
        engine->Quit();
    }
}

}  // namespace wendle
