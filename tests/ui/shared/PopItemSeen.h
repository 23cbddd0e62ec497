// Test support for the item widgets: what the item detail pop-up shows after a tap.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "player/items/PropData.h"
#include "support/EngineHarness.h"
#include "ui/shared/UIPopItem.h"

namespace wendle::test {

/// What the pop-up showed: its row titles, or the item of its item panel.
struct PopItemSeen {
    std::vector<std::string> rows;
    std::vector<int32_t> props;
    [[nodiscard]] bool Nothing() const { return rows.empty() && props.empty(); }
};

/// Steps frames until the pop-up shows (at most 10: a first open loads in a later frame), reads
/// what it shows and hides it again; nothing when it did not show.
inline PopItemSeen TakePopItem(eng::test::EngineHarness& h) {
    PopItemSeen seen;
    auto visible = [] { return UIPopItem::Instance() && UIPopItem::Instance()->IsShow(); };
    if (!h.RunUntil(visible, 10)) {
        return seen;
    }
    for (const UIPopItemData& row : UIPopItem::ShowData()) {
        seen.rows.push_back(row.title);
    }
    if (const auto& p = UIPopItem::ShownPropData()) {
        seen.props.push_back(p->PropID());
    }
    UIPopItem::Instance()->OnExecuteEnd();
    return seen;
}

}  // namespace wendle::test
