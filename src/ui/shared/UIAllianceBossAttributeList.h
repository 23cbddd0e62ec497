// The list of a boss's traits: one row per trait, made from the list's row template.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "ui/shared/RewardRowList.h"
#include "ui/shared/UIAllianceBossAttributeItem.h"

namespace wendle {

/// Its references are set in the layout; the rows are copies of `_itemPrefab` under `_content`, each carrying a
/// `UIAllianceBossAttributeItem`. Used by the alliance boss's card and the campaign's boss play.
class UIAllianceBossAttributeList : public RewardRowList<UIAllianceBossAttributeItem> {
public:
    /// One trait of a boss.
    using BossAttributeInfo = UIAllianceBossAttributeItem::BossAttributeInfo;

    /// One row per trait, in order, after destroying the rows made before; a trait for which no row can be made is
    /// logged and skipped.
    void UpdateList(const std::vector<BossAttributeInfo>& infos);
    /// Fills the row's trait widget from `info` and shows the row; nothing when the copy carries none.
    void InitItemInfo(eng::SceneObject* row, const BossAttributeInfo& info);

    // ---- layout fields ----
    eng::Ref<eng::SceneObject> _itemPrefab;  ///< the row template
    eng::Ref<eng::SceneObject> _content;     ///< where the rows go

protected:
    [[nodiscard]] LayoutSlots Slots() const override { return {_itemPrefab.get(), _content.get()}; }
};

}  // namespace wendle
