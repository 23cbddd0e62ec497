// Null-tolerant show, text and rectangle helpers the shared pop-ups and item widgets use on the
// widgets a layout may or may not have, and the reuse of a list's row copies by position.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace wendle::widget_show {

/// Shows or hides `o`, touching it only when its own active flag changes; nothing for null.
inline void SetShown(eng::SceneObject* o, bool on) {
    if (o && o->ActiveSelf() != on) {
        o->SetActive(on);
    }
}
/// The same for the object that carries `c`.
inline void SetShown(eng::Component* c, bool on) {
    if (c) {
        SetShown(&c->GameObject(), on);
    }
}
/// The same for a kept widget reference; nothing once it is gone.
template <class C>
void SetShown(const eng::Ref<C>& c, bool on) {
    SetShown(c.get(), on);
}
/// The component `T` of the object at `path` under `root`; null when either is missing.
template <class T>
T* ChildComponent(const eng::SceneObject& root, std::string_view path) {
    eng::SceneObject* o = root.FindChild(path);
    return o ? o->GetComponent<T>() : nullptr;
}
/// Sets the text of `t`; nothing for null.
inline void SetText(eng::Text* t, std::string s) {
    if (t) {
        t->SetText(std::move(s));
    }
}
/// The same for a kept text reference; nothing once it is gone.
inline void SetText(const eng::Ref<eng::Text>& t, std::string s) { SetText(t.get(), std::move(s)); }
/// The rectangle of `o`, or null.
inline eng::RectTransform* Rect(eng::SceneObject* o) { return o ? o->GetComponent<eng::RectTransform>() : nullptr; }
/// The rectangle of the object that carries `c`, or null.
inline eng::RectTransform* Rect(eng::Component* c) { return c ? Rect(&c->GameObject()) : nullptr; }
/// Row `index` of `rows` (a component or an object), copied from `templ` under `parent` when it is missing or gone;
/// null when the copy cannot be made.
template <class T>
T* RowAt(std::vector<eng::Ref<T>>& rows, size_t index, const T& templ, eng::Transform* parent) {
    if (index < rows.size() && rows[index]) {
        return rows[index].get();
    }
    T* copy = eng::Instantiate(templ, parent);
    if (!copy) {
        return nullptr;
    }
    if (index < rows.size()) {
        rows[index] = copy;
    } else {
        rows.resize(index);
        rows.emplace_back(copy);
    }
    return copy;
}

}  // namespace wendle::widget_show
