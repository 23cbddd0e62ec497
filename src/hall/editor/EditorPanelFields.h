// What the level editor's detail panels share: their layout-field rows, messages and number checks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "app/ports/DialogsPort.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiFields.h"
#include "foundation/text/AsciiText.h"
#include "ui/framework/EMessageTipsStyle.h"

namespace wendle::editor {

/// A reference field `name` of component type `R` (registered as `type`) held in `member`.
template <class T, class R>
eng::UiField Ref(const char* name, const char* type, eng::Ref<R> T::*member) {
    return eng::fields::ComponentRef<T, R>(
        name, type, [member](const T& t) { return (t.*member).get(); }, [member](T& t, R* r) { t.*member = r; });
}

/// A scene-object field `name` held in `member`.
template <class T>
eng::UiField Obj(const char* name, eng::Ref<eng::SceneObject> T::*member) {
    return eng::fields::ObjectRef<T>(
        name, [member](const T& t) { return (t.*member).get(); },
        [member](T& t, eng::SceneObject* o) { t.*member = o; });
}

/// A fixed message in `style` (`ERROR` for refusals, `IDLE` for success).
inline void Message(const std::string& text, EMessageTipsStyle style) {
    DialogsPort::Current()->ShowMessage(text, static_cast<int32_t>(style));
}

/// The input as a 32-bit integer; none for anything else, a value too large for 32 bits included, so a level
/// typed out of range is refused rather than wrapped.
[[nodiscard]] inline std::optional<int32_t> ParseInput(const std::string& text) { return ParseAsciiInt<int32_t>(text); }

/// Shows or hides the object of `c` (nothing for null).
template <class C>
void Show(const eng::Ref<C>& c, bool on) {
    if (c) {
        c->GameObject().SetActive(on);
    }
}

}  // namespace wendle::editor
