// The world-map ranking's score rules: one row per open rule of the event's group, and the detail bubble of a
// rule's explanation.
#pragma once

#include "activities/ui/onrank/ScoreRuleList.h"
#include "config/tables/JCActivity.gen.h"

namespace wendle {

class UISlgScoreListItem;

/// Opened by the ranking page with an `InputData` payload; its close button disposes it. The stage name, time type
/// and time texts are the layout's own.
class UISlgScoreList final : public ScoreRuleList<UISlgScoreList, UISlgScoreListItem> {
public:
    static constexpr const char* kResKey = "UI/SlgOnRank/UISlgScoreList";  ///< layout

    /// The open payload.
    struct InputData {
        JCActivityData activityData;  ///< the ranking activity's config; its `ActivityType` is the rule group
    };

    /// Follows the rows' detail requests, then shows the payload's group.
    void OnUIEnable() override;

    /// The group's open rules, by id, each in a copy of the row template.
    void UpdateScoreList();

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
};

}  // namespace wendle
