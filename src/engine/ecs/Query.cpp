// Matching layouts to queries and the filters of a pass.
#include "engine/ecs/Query.h"

#include <algorithm>

#include "engine/ecs/System.h"

namespace eng::ecs {

// Decides which layouts a query covers and which of their groups and blocks a pass visits. Refresh
// extends the cached list of matching layouts, Prepare resolves what holds for the whole pass, and
// ColumnsFor translates types into positions for one layout. GroupPasses and BlockPasses then only
// compare numbers left in the Pass, so they must run after both.
Query::Query(EntityManager& entities, QueryDesc desc, const SystemBase* owner)
    : entities_(entities), desc_(std::move(desc)), owner_(owner) {
    for (TypeId t : desc_.all) {
        requiresRetained_ = requiresRetained_ || InfoOf(t).retained;
    }
}

bool Query::Matches(const Layout& layout) const {
    for (TypeId t : desc_.all) {
        if (layout.ColumnOf(t) < 0) {
            return false;
        }
    }
    for (TypeId t : desc_.none) {
        if (layout.ColumnOf(t) >= 0) {
            return false;
        }
    }
    return !layout.remnant || requiresRetained_;
}

void Query::Refresh() {
    const auto& layouts = entities_.Layouts();
    // scanned_ survives between calls, so each layout is tested once: after 5 layouts, two new
    // ones cost only tests 5 and 6. This relies on layouts being appended and never reordered.
    for (; scanned_ < layouts.size(); ++scanned_) {
        if (Matches(*layouts[scanned_])) {
            matching_.push_back(layouts[scanned_].get());
        }
    }
}

bool Query::IsEmptyIgnoreFilter() {
    Refresh();
    return std::none_of(matching_.begin(), matching_.end(), [](const Layout* l) { return l->entityCount > 0; });
}

size_t Query::CalculateEntityCount() {
    size_t n = 0;
    // Adds up block counts without asking for a writable column, so counting stamps nothing as
    // changed.
    ForEachBlock([&](BlockView& view) { n += view.Count(); });
    return n;
}

std::vector<Entity> Query::ToEntityArray() {
    std::vector<Entity> out;
    ForEachBlock([&](BlockView& view) {
        const auto ents = view.Entities();
        out.insert(out.end(), ents.begin(), ents.end());
    });
    return out;
}

bool Query::Prepare(Pass& pass) const {
    pass.lastSeen = owner_ ? owner_->LastSystemVersion() : 0;
    pass.filterValues.clear();
    for (const GroupFilter& f : groupFilters_) {
        uint32_t number = 0;
        if (!entities_.FindGroupValue(f.type, f.value.data(), number)) {
            return false;  // no entity has that value
        }
        pass.filterValues.push_back(number);
    }
    return true;
}

bool Query::ColumnsFor(const Layout& layout, Pass& pass) const {
    pass.changedColumns.clear();
    for (TypeId t : desc_.changed) {
        // Every changed type must also be in desc_.all, as Changed() ensures; otherwise -1 would
        // become a huge index.
        pass.changedColumns.push_back(static_cast<size_t>(layout.ColumnOf(t)));
    }
    pass.filterPositions.clear();
    for (const GroupFilter& f : groupFilters_) {
        const int c = layout.ColumnOf(f.type);
        auto it = std::find(layout.groupingColumns.begin(), layout.groupingColumns.end(), static_cast<uint32_t>(c));
        if (c < 0 || it == layout.groupingColumns.end()) {
            return false;  // a filter on a type the layout lacks lets none of it through
        }
        // With groupingColumns {2, 5}, a filter on column 5 stores position 1, the index into
        // group.values.
        pass.filterPositions.push_back(static_cast<size_t>(it - layout.groupingColumns.begin()));
    }
    return true;
}

bool Query::GroupPasses(const Layout&, const Group& group, const Pass& pass) {
    for (size_t i = 0; i < pass.filterPositions.size(); ++i) {
        if (group.values[pass.filterPositions[i]] != pass.filterValues[i]) {
            return false;
        }
    }
    return true;
}

bool Query::BlockPasses(const Block& block, const Pass& pass) {
    if (pass.changedColumns.empty()) {
        return true;
    }
    // The comparison is strict: with lastSeen 7, a stamp of 7 is held back and 8 passes.
    return std::any_of(pass.changedColumns.begin(), pass.changedColumns.end(),
                       [&](size_t c) { return block.stamps[c] > pass.lastSeen; });
}

}  // namespace eng::ecs
