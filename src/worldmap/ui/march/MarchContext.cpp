// The march request as a dialog's payload.
#include "worldmap/ui/march/MarchContext.h"

#include <any>
#include <utility>

#include "net/records/WorldMapRecords.gen.h"
#include "ui/framework/UIContex.h"

namespace wendle {

// Wraps a march request's shared pointer in a dialog context and takes it out again.
std::shared_ptr<UIContex> MarchContext(std::shared_ptr<SlgReqMarchData> data) {
    return std::make_shared<UIContex>(std::move(data));
}

std::shared_ptr<SlgReqMarchData> MarchDataOf(const UIContex* ctx) {
    // The pointer form of any_cast gives null for any other payload type instead of throwing.
    const auto* data = ctx ? std::any_cast<std::shared_ptr<SlgReqMarchData>>(&ctx->customContex) : nullptr;
    return data ? *data : nullptr;
}

}  // namespace wendle
