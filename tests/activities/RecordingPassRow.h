// A stand-in for the pass pages' level row, which another screen library holds: it keeps the level and index of
// the row it was last given, registered under the row's name for the pages' layouts.
#pragma once

#include <cstdint>

#include "activities/OperationYRPassDataItemInfo.h"
#include "config/tables/PassTables.gen.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiTypeTable.h"
#include "foundation/design/AnyRef.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace wendle::test {

/// Keeps the level of the row it was last given.
class RecordingPassRow final : public eng::Component, public IScrollViewFillItem {
public:
    void SetFillParam(const AnyRef& param, int32_t index) override {
        const auto row = param.Shared<OperationYRPassDataItemInfo>();
        level = row && row->jCCampaignBattlePassData ? row->jCCampaignBattlePassData->level : 0;
        this->index = index;
    }
    int32_t level = 0;   ///< the row's level; 0 for a row without one
    int32_t index = -1;  ///< the list index it was given
};

/// Registers the stand-in as "PassCommonInfoItem" unless a class already holds the name.
inline void UseRecordingPassRows() {
    if (!eng::UiTypeTable::Instance().Find("PassCommonInfoItem")) {
        eng::UiTypeTable::Instance().Register<RecordingPassRow>("PassCommonInfoItem");
    }
}

}  // namespace wendle::test
