// What the new-year page hosts share: the activity they look up, the page on its node and the countdown text.
#pragma once

#include <cstdint>
#include <optional>

#include "config/tables/JCActivity.gen.h"
#include "engine/scene/SceneObject.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle::new_year_hosts {

/// A copy of the last of the server's configs of activity `activity` whose activity type is `type`; none when
/// there is none.
[[nodiscard]] std::optional<JCActivityData> LastOfType(int32_t activity, int32_t type);

/// The page interface `P` on the page node, or null without the node or the page.
template <class P>
[[nodiscard]] P* PageOn(eng::SceneObject* node) {
    return node ? node->GetComponent<P>() : nullptr;
}

/// Writes `ToDHM` of the seconds left of `config` into `timer`; false when none is left (less than a second) or
/// there is no config.
bool ShowTimeLeft(const JCActivityData* config, eng::Text* timer);

}  // namespace wendle::new_year_hosts
