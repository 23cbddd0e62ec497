// The base of the lists that show a payload per row (reward cells, reward tiers, boss traits): rows copied from the
// layout's template into its container, kept, destroyed at once, and the layout's placeholder rows swept.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "ui/shared/BossListRows.h"

namespace wendle {

/// `Row` is the component that marks the layout's placeholder rows under the container. A list names its two
/// layout fields its own way and hands them over through `Slots`; it fills its rows with `Refill`.
template <class Row>
class RewardRowList : public eng::Component {
public:
    /// Destroys at once the rows this list made.
    void ClearItem() { boss_rows::Clear(_usingItems); }
    /// Destroys at once the placeholder rows the layout placed under the container: the template and the rows this
    /// list made stay (a list first woken after its first fill keeps its rows).
    void ClearDisplayItem() {
        const auto [keep, container] = Slots();
        if (!container) {
            return;
        }
        std::vector<eng::SceneObject*> doomed;
        for (size_t i = 0; i < container->ChildCount(); ++i) {
            eng::SceneObject* child = container->GetChild(i);
            const bool made = std::find(_usingItems.begin(), _usingItems.end(), child) != _usingItems.end();
            if (child != keep && !made && (!sweep_.activeOnly || child->ActiveSelf()) && child->GetComponent<Row>()) {
                doomed.push_back(child);
            }
        }
        for (eng::SceneObject* node : doomed) {
            eng::DestroyImmediate(node);
        }
    }
    /// A new copy of the template under the container, kept among the rows made; null without either.
    [[nodiscard]] eng::SceneObject* GetNewItem() {
        const auto [rowTemplate, container] = Slots();
        return boss_rows::Make(rowTemplate, container, _usingItems);
    }
    /// The rows made, in order.
    [[nodiscard]] const std::vector<eng::SceneObject*>& UsingItems() const { return _usingItems; }

protected:
    /// When the layout's placeholders go.
    struct Sweep {
        bool onWake = true;       ///< the list's wake sweeps them (else only what the list itself asks)
        bool activeOnly = false;  ///< only the active ones are placeholders
    };

    RewardRowList() = default;
    explicit RewardRowList(Sweep sweep) : sweep_(sweep) {}

    void Awake() override {
        if (sweep_.onWake) {
            ClearDisplayItem();
        }
    }

    /// The layout's row template and the container the rows go in; null where the layout lacks one.
    struct LayoutSlots {
        eng::SceneObject* rowTemplate;
        eng::SceneObject* container;
    };
    [[nodiscard]] virtual LayoutSlots Slots() const = 0;

    /// Destroys the rows made before, then one row per entry of `entries`, filled by `fill(row, entry)`; an entry
    /// that gets no row is logged and skipped.
    template <class Entries, class Fill>
    void Refill(const Entries& entries, Fill fill) {
        ClearItem();
        for (const auto& entry : entries) {
            eng::SceneObject* row = GetNewItem();
            if (!row) {
                boss_rows::ReportNoRow();
                continue;
            }
            fill(row, entry);
        }
    }

private:
    Sweep sweep_;
    std::vector<eng::SceneObject*> _usingItems;
};

}  // namespace wendle
