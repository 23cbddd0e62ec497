// Small null-safe widget writes the weapon center's dialog, pages and cells share.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Color.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/shared/WidgetShow.h"

namespace wendle::weapons {

/// Shows or hides an object, only when that changes its own flag.
inline void SetActive(eng::SceneObject* o, bool on) {
    if (o && o->ActiveSelf() != on) {
        o->SetActive(on);
    }
}
inline void SetActive(const eng::Ref<eng::SceneObject>& o, bool on) { SetActive(o.get(), on); }
/// Shows or hides a component's object.
template <class C>
void SetActive(const eng::Ref<C>& c, bool on) {
    if (C* comp = c.get()) {
        SetActive(&comp->GameObject(), on);
    }
}
template <class C>
void SetActive(C* c, bool on) {
    if (c) {
        SetActive(&c->GameObject(), on);
    }
}

inline void SetText(eng::Text* t, const std::string& s) {
    if (t) {
        t->SetText(s);
    }
}
inline void SetText(const eng::Ref<eng::Text>& t, const std::string& s) { SetText(t.get(), s); }

/// A byte colour as the graphic's tint.
inline eng::Color ToColor(eng::Color32 c) { return eng::Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }
template <class G>
void SetColor(const eng::Ref<G>& g, eng::Color32 c) {
    if (G* graphic = g.get()) {
        graphic->SetColor(ToColor(c));
    }
}

/// The cells of a layout's first cell `first` and its copies under the same parent, grown to
/// `count` (never shrunk); nothing without a first cell.
template <class T>
void GrowCells(std::vector<eng::Ref<T>>& cells, T* first, size_t count) {
    if (!first) {
        return;
    }
    if (cells.empty()) {
        cells.emplace_back(first);
    }
    while (cells.size() < count) {
        eng::SceneObject* copy = eng::Instantiate(first->GameObject(), first->GameObject().transform().parent());
        T* cell = copy ? copy->template GetComponent<T>() : nullptr;
        if (!cell) {
            return;
        }
        cells.emplace_back(cell);
    }
}

/// Whether an object shows by its own flag (null: no).
inline bool Shown(const eng::SceneObject* o) { return o && o->ActiveSelf(); }

}  // namespace wendle::weapons
