// Build-time check of events/fwd.h: every name it declares is a class of the same kind defined
// by the event bus (a stale or mismatched declaration fails the build here).
#pragma GCC diagnostic error "-Wmismatched-tags"

#include <type_traits>

#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "events/EventSender.h"
#include "events/fwd.h"
#include "events/IEvent.h"

namespace {

template <class... T>
constexpr bool kAllDefined = ((sizeof(T) > 0) && ...);

static_assert(kAllDefined<wendle::CEventManager, wendle::CEventOwner, wendle::EventSender, wendle::EventTypeInfo,
                          wendle::IEvent>);
static_assert(std::is_same_v<wendle::EventTypeId, const wendle::EventTypeInfo*>);

}  // namespace
