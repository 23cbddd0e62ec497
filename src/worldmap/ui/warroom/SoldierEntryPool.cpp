// The pooled soldier entries of a team.
#include "worldmap/ui/warroom/SoldierEntryPool.h"

#include <string>

#include "base/soldiers/SlgUnitMgr.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "worldmap/ui/tiles/UISlgSoliderItem.h"

namespace wendle {

// Turns a team's soldier counts, held per kind and level, into visible copies of one template
// cell. Fill hides the whole pool, then walks the counts and reuses entries from the front,
// cloning the template when the pool runs out. Rebuild empties the pool first, so the same walk
// ends up cloning everything. A template has to be set before either is called; without one the
// pooled entries just stay hidden.
void SoldierEntryPool::SetTemplate(UISlgSoliderItem* item) { template_ = item; }

size_t SoldierEntryPool::ShownCount() const {
    size_t n = 0;
    for (const auto& item : items_) {
        n += item && item->GameObject().ActiveSelf() ? 1 : 0;
    }
    return n;
}

void SoldierEntryPool::Rebuild(const SoldierTeamData* team) {
    for (auto& item : items_) {
        if (item) {
            eng::Destroy(&item->GameObject());
        }
    }
    // Drops the handles of the entries just destroyed, so Fill starts from an empty pool and
    // clones each entry anew.
    items_.clear();
    Fill(team);
}

void SoldierEntryPool::Fill(const SoldierTeamData* team) {
    for (auto& item : items_) {
        if (item) {
            item->GameObject().SetActive(false);
        }
    }
    UISlgSoliderItem* source = template_.get();
    if (!team || !source) {
        if (source) {
            source->GameObject().SetActive(false);
        }
        return;
    }
    eng::Transform* parent = source->GameObject().parent() ? &source->GameObject().parent()->transform() : nullptr;
    size_t next = 0;
    SlgUnitMgr* units = SlgUnitMgr::Instance();
    for (size_t k = 0; k < team->aliveSoldier.size(); ++k) {
        const auto& kind = team->aliveSoldier[k];
        if (!kind) {
            continue;
        }
        // List positions are turned into ids by adding 1. With counts {0, 5} in the second kind,
        // level 1 is skipped and one entry is made for kind 2, level 2, count 5.
        for (size_t l = 0; l < kind->numOfLevel.size(); ++l) {
            const int32_t count = kind->numOfLevel[l];
            if (count < 1) {
                continue;
            }
            const auto row = units->GetUnitConfig(static_cast<int32_t>(k + 1), static_cast<int32_t>(l + 1));
            if (!row) {
                // A kind and level the soldier table lacks cannot be drawn; the entry is left out.
                eng::Logger::Write(eng::LogType::Warning, "SoldierEntryPool: no soldier row for kind " +
                                                              std::to_string(k + 1) + " level " +
                                                              std::to_string(l + 1));
                continue;
            }
            // Steps over handles whose entry no longer exists, so they are not mistaken for
            // reusable ones.
            while (next < items_.size() && !items_[next]) {
                ++next;
            }
            UISlgSoliderItem* entry = next < items_.size() ? items_[next].get() : nullptr;
            if (!entry) {
                entry = eng::Instantiate(*source, parent);
                if (!entry) {
                    continue;
                }
                items_.emplace_back(entry);
                // Moves past the entry just added; otherwise the next level would reuse it and
                // overwrite its count.
                next = items_.size();
            } else {
                ++next;
            }
            entry->GameObject().SetActive(true);
            entry->SetInfo(*row, count);
        }
    }
    source->GameObject().SetActive(false);
}

}  // namespace wendle
