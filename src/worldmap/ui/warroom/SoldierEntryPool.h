// The soldier entries of a team, one per kind and level held, cloned from a template cell and pooled.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Life.h"
#include "net/records/WorldMapRecords.gen.h"

namespace wendle {

class UISlgSoliderItem;  // (sic)

/// Fills a team's living soldiers into copies of a template cell placed under the template's parent: for each
/// soldier kind and each level (both from 1, in list order) with a count of at least 1, one entry bound to the
/// soldier row of that kind and level. The team rows and the team dialog share it.
class SoldierEntryPool {
public:
    /// The template the entries are copied from (null: no entry can be made); the cell's name is the design's (sic).
    void SetTemplate(UISlgSoliderItem* item);
    /// Hides every pooled entry, then shows the next pooled one, or a new copy, per kind and level held; the
    /// template is hidden at the end.
    void Fill(const SoldierTeamData* team);
    /// Destroys the entries of an earlier filling first, then fills with new copies.
    void Rebuild(const SoldierTeamData* team);

    /// The pooled entries of the (sic) cell, shown or hidden, in the order they were made.
    [[nodiscard]] const std::vector<eng::Ref<UISlgSoliderItem>>& Items() const { return items_; }
    /// The entries shown now.
    [[nodiscard]] size_t ShownCount() const;

private:
    eng::Ref<UISlgSoliderItem> template_;            ///< the template cell (sic)
    std::vector<eng::Ref<UISlgSoliderItem>> items_;  ///< the copies made (sic)
};

}  // namespace wendle
