// Look-ups of an alliance record: members by id and by rank, the leader, buildings by id and by kind.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "net/records/AllianceRecords.gen.h"
#include "net/records/BaseRecords.gen.h"

namespace wendle {

std::shared_ptr<CJsonAllianceMember> CJsonAllianceInfo::GetMemberData(int64_t userID) const {
    const auto* m = member.Find(userID);
    return m ? *m : nullptr;
}

int32_t CJsonAllianceInfo::MemberSort(int64_t a, int64_t b) const {
    const std::shared_ptr<CJsonAllianceMember> ma = GetMemberData(a);
    const std::shared_ptr<CJsonAllianceMember> mb = GetMemberData(b);
    if (!ma || !mb) {
        return 0;
    }
    return int32_t{mb->u_rank} - int32_t{ma->u_rank};
}

// MemberSort as a comparator would call ids without a record equal to every other id, which is
// no strict weak order; sorting on one key (has a record, then rank) keeps std::stable_sort sound.
std::vector<int64_t> CJsonAllianceInfo::GetMemberMap() const {
    struct Entry {
        int64_t id;
        bool missing;  // no member record: listed last
        int32_t rank;
    };
    std::vector<Entry> entries;
    entries.reserve(member.size());
    for (const auto& [id, m] : member) {
        entries.push_back({id, !m, m ? int32_t{m->u_rank} : 0});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& x, const Entry& y) {
        if (x.missing != y.missing) {
            return y.missing;
        }
        return x.rank > y.rank;
    });
    std::vector<int64_t> ids;
    ids.reserve(entries.size());
    for (const Entry& e : entries) {
        ids.push_back(e.id);
    }
    return ids;
}

std::vector<std::shared_ptr<CJsonAllianceMember>> CJsonAllianceInfo::GetMember() const {
    std::vector<std::shared_ptr<CJsonAllianceMember>> out;
    for (const int64_t id : GetMemberMap()) {
        if (std::shared_ptr<CJsonAllianceMember> m = GetMemberData(id)) {
            out.push_back(std::move(m));
        }
    }
    return out;
}

std::shared_ptr<CJsonAllianceMember> CJsonAllianceInfo::GetR5MemberData() const {
    for (const auto& [id, m] : member) {
        if (m && m->u_rank == 5) {
            return m;
        }
    }
    return nullptr;
}

std::shared_ptr<CJsonBuilding> CJsonAllianceInfo::GetBuildingData(int16_t buildType) const {
    for (const auto& [id, b] : building) {
        if (b && b->type == buildType) {
            return b;
        }
    }
    return nullptr;
}

std::shared_ptr<CJsonBuilding> CJsonAllianceInfo::GetBuildingData(int64_t buildID) const {
    const auto* b = building.Find(buildID);
    return b ? *b : nullptr;
}

std::vector<int64_t> CJsonAllianceInfo::GetAllBuildingIds() const {
    std::vector<int64_t> ids;
    ids.reserve(building.size());
    for (const auto& [id, b] : building) {
        ids.push_back(id);
    }
    return ids;
}

}  // namespace wendle
