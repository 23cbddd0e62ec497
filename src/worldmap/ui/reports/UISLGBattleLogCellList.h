// The cell list fill the report sections share: cells copied from a template as needed, never destroyed.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace wendle {

/// The cells of one list of a section, of component `T`: a fill hides every cell, shows element i in the i-th
/// cell (copying the template under the content when there are too few) and rebuilds the content's layout.
template <class T>
class UISLGBattleLogCellList {
public:
    /// Fills `count` cells; `show(cell, i)` shows element i.
    template <class Show>
    void Fill(eng::SceneObject* temp, eng::RectTransform* content, size_t count, Show show) {
        // Only the cells past the new count end hidden. A cell shown again would be hidden and shown at once,
        // which ends where it began but runs its whole subtree's hide and show hooks twice (pictures released
        // and asked for again): it is left shown and takes its element.
        for (size_t i = count; i < cells.size(); ++i) {
            if (T* c = cells[i].get()) {
                c->GameObject().SetActive(false);
            }
        }
        for (size_t i = 0; i < count; ++i) {
            if (i >= cells.size()) {
                eng::SceneObject* copy = temp && content ? eng::Instantiate(*temp, content) : nullptr;
                cells.emplace_back(copy ? copy->GetComponent<T>() : nullptr);
            }
            if (T* cell = cells[i].get()) {
                cell->GameObject().SetActive(true);
                show(*cell, i);
            }
        }
        if (content) {
            eng::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
        }
    }
    /// The cells shown now.
    [[nodiscard]] size_t Shown() const {
        size_t n = 0;
        for (const eng::Ref<T>& cell : cells) {
            n += cell && cell->GameObject().ActiveSelf() ? 1 : 0;
        }
        return n;
    }

    std::vector<eng::Ref<T>> cells;  ///< every cell made, in order
};

}  // namespace wendle
