// The table of resources loaded for drawing.
#include "engine/gfx/ResidentResources.h"

#include <algorithm>

namespace eng {

// Keeps a per-engine table of resources marked as loaded, holding them through weak references so
// that being listed never keeps a resource alive. Both queries test each entry for expiry, so dead
// entries are not counted.
ResidentResources* ResidentResources::Current() {
    Engine* e = Engine::Current();
    return e ? &e->Get<ResidentResources>() : nullptr;
}

void ResidentResources::MakeResident(const std::shared_ptr<const void>& resource) {
    if (!resource || IsResident(resource.get())) {
        return;
    }
    // Queries leave expired entries in place; this sweep before each insertion is what removes
    // them.
    std::erase_if(loaded_, [](const std::weak_ptr<const void>& w) { return w.expired(); });
    loaded_.push_back(resource);
}

bool ResidentResources::IsResident(const void* resource) const {
    return resource && std::any_of(loaded_.begin(), loaded_.end(), [resource](const std::weak_ptr<const void>& w) {
               auto p = w.lock();
               return p && p.get() == resource;
           });
}

size_t ResidentResources::Count() const {
    return static_cast<size_t>(
        std::count_if(loaded_.begin(), loaded_.end(), [](const std::weak_ptr<const void>& w) { return !w.expired(); }));
}

}  // namespace eng
