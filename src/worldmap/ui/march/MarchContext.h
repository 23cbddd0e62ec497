// The march request as a dialog's payload: the tile pop-up, the rally picker and the march set-up edit one record.
#pragma once

#include <memory>

namespace wendle {

struct SlgReqMarchData;
struct UIContex;

/// A context whose payload is `data` itself (shared, never copied), for opening the next screen of a march.
[[nodiscard]] std::shared_ptr<UIContex> MarchContext(std::shared_ptr<SlgReqMarchData> data);
/// The march request a screen was opened with; null without a context or when its payload is no shared request.
[[nodiscard]] std::shared_ptr<SlgReqMarchData> MarchDataOf(const UIContex* ctx);

}  // namespace wendle
