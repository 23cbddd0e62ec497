// A tab bar: collects the tabs below it, reports clicks by index and shows one tab selected.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Life.h"
#include "engine/core/UiEvent.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/TabButton.h"

namespace wendle {

/// Sits on the parent of its tabs. A click only reports its tab's index through
/// `TabClickEvent`; the dialog selects by writing `CurIndex`. Tab indices are positions in
/// hierarchy order of every `TabButton` on the object and below it, inactive ones included.
class TabButtonGroup : public eng::Component {
public:
    // ---- layout fields ----
    int32_t DefaultIndex = -1;            ///< selected when collecting while nothing is selected
    eng::UiEvent<int32_t> TabClickEvent;  ///< a tab was clicked, with its index

    /// The selected index (-1, or any index of no tab: none selected).
    [[nodiscard]] int32_t CurIndex() const { return _curTabIdx; }
    /// Selects `value` when it differs from the selection; fires nothing.
    void SetCurIndex(int32_t value);
    /// Shows tab i selected exactly when i is the selection (once the tabs are collected).
    void RefreshTab();
    /// The tabs, collected first when needed.
    [[nodiscard]] const std::vector<eng::Ref<TabButton>>& Btns();
    /// Collects the tabs again (after tabs were added or removed).
    void ReInit();
    /// Shows tab `idx`'s object; the selection stays.
    void Show(int32_t idx);
    /// Hides tab `idx`'s object; a selected tab passes the selection to a neighbour.
    void Hide(int32_t idx);
    /// Hides every collected tab (collects nothing).
    void HideAll();
    /// The tab at `idx`, or null when out of range or not collected (collects nothing).
    [[nodiscard]] TabButton* GetTabButton(int32_t idx) const;

protected:
    void Awake() override;
    /// A copy takes the layout fields, references into the copied tree pointed at their copies.
    bool CopyTo(eng::Component& copy, const eng::CloneMap& map) const override;
    void OnDestroy() override;

private:
    /// The click listener of tab `index`; equal for equal indexes, so it can be removed again.
    [[nodiscard]] eng::Delegate<void()> ClickListener(size_t index);
    void Collect();
    [[nodiscard]] int32_t TabCount() const { return _btns ? static_cast<int32_t>(_btns->size()) : 0; }

    int32_t _curTabIdx = -1;                                ///< the selection
    std::optional<std::vector<eng::Ref<TabButton>>> _btns;  ///< the tabs; unset until collected
};

}  // namespace wendle
