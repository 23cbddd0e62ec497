// The members of client payloads that do more than hold fields.
#include "events/catalog/CEvent.h"

#include "engine/core/GlobalState.h"

namespace wendle::CEvent {

namespace {
/// The reason of a reinforcement notice, the one reason with a text key of its own.
constexpr int16_t kReinforceReason = 1;

struct RewardsTextState {
    RewardsUpdate::ContentFn content = nullptr;  // the installed writer of Content, or null
};
}  // namespace

RewardsUpdate::RewardsUpdate(std::shared_ptr<NtfRewards> rewards)
    : _lanKeyMap(std::make_shared<eng::OrderedMap<int16_t, std::string>>()), rewards(std::move(rewards)) {
    (*_lanKeyMap)[kReinforceReason] = "reinforce_notify";
}

std::string RewardsUpdate::Content() const {
    const ContentFn fn = eng::Global<RewardsTextState>().content;
    return fn ? fn(*this) : std::string();
}

void RewardsUpdate::InstallContent(ContentFn fn) { eng::Global<RewardsTextState>().content = fn; }

bool PropDataChangeList::IsContentProp(int32_t id) const {
    return (deleteData && deleteData->Contains(id)) || (data && data->Contains(id));
}

bool UnionPropDataChange::IsContentProp(int32_t id) const {
    return (deleteData && deleteData->Contains(id)) || (data && data->Contains(id));
}

}  // namespace wendle::CEvent
