// One rule row of the world-map ranking's score rules: the rule's title and, with an explanation, a button to its
// detail bubble.
#pragma once

#include "activities/ui/onrank/ScoreRuleRow.h"

namespace wendle {

struct JCSlgTopRankData;

class UISlgScoreListItem : public ScoreRuleRow {
public:
    void InitUI(const JCSlgTopRankData& rule);
};

}  // namespace wendle
