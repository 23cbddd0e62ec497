// The year-beast team node: its field, its filling and its firecrackers.
#include "activities/ui/events/nian/NianPlayerInfoNode.h"

#include "activities/NianMgr.h"
#include "activities/ui/events/nian/NianPlayerInfoCell.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"

namespace wendle {
namespace {

using T = NianPlayerInfoNode;

// Spreads the event's team over the cells and tells whether a full team has reached the top score.
// SetInfo copies the members into _list, and isMaxScore judges that copy, so SetInfo must run
// again after the team data changes.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("NianPlayerInfoNode", {MemberRefList<NianPlayerInfoCell, &T::cells>("cells")});
}

const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

bool NianPlayerInfoNode::Shipped() { return kShipped; }

void NianPlayerInfoNode::SetInfo() {
    // Cleared before the info is tested, so missing event info empties every cell.
    _list.clear();
    if (const auto& info = NianMgr::Instance()->NianBeastLevelupDataInfo()) {
        for (const auto& [id, member] : info->YearBeastTeamDataDic) {
            (void)id;
            _list.push_back(member);
        }
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        if (NianPlayerInfoCell* cell = cells[i].get()) {
            // With two members and three cells, the first two get data and the third gets null.
            cell->SetBaseInfo(i < _list.size() ? &_list[i] : nullptr);
        }
    }
}

void NianPlayerInfoNode::PlayEffect() {
    for (const auto& ref : cells) {
        if (NianPlayerInfoCell* cell = ref.get()) {
            cell->PlayEffect();
        }
    }
}

bool NianPlayerInfoNode::isMaxScore() const {
    // Without this test an empty list would pass the loop below and count as finished.
    if (_list.size() < kFullTeam) {
        return false;
    }
    const int32_t top = NianMgr::Instance()->MaxTaskScore();
    for (const YearBeastTeamData& member : _list) {
        if (member.points < top) {
            return false;
        }
    }
    return true;
}

}  // namespace wendle
