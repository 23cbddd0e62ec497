// One rule row of the stage score list: the rule's text and, with an explanation, a button to its detail.
#pragma once

#include "activities/ui/onrank/ScoreRuleRow.h"

namespace wendle {

struct JCTopRankData;

class UIScoreListItem : public ScoreRuleRow {
public:
    void InitUI(const JCTopRankData& data);
};

}  // namespace wendle
