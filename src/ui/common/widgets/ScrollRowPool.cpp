// The rows a recycling list's get and recycle callbacks hand round.
#include "ui/common/widgets/ScrollRowPool.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace wendle::scroll_rows {

// Supplies list rows either by reusing a spare one or by copying a template. Both ways hand back
// an active row, or null when there is none to give, so a caller can try the pool first.
eng::RectTransform* TakeSpare(Pool& pool) {
    while (!pool.empty()) {
        eng::RectTransform* row = pool.back().get();
        pool.pop_back();
        if (row) {
            row->GameObject().SetActive(true);
            return row;
        }
    }
    return nullptr;
}

eng::RectTransform* NewRow(const eng::RectTransform* temp) {
    eng::SceneObject* copy = temp ? eng::Instantiate(temp->GameObject(), nullptr) : nullptr;
    if (!copy) {
        return nullptr;
    }
    // The copy is activated explicitly, so an inactive template still gives a visible row.
    copy->SetActive(true);
    return copy->GetComponent<eng::RectTransform>();
}

}  // namespace wendle::scroll_rows
