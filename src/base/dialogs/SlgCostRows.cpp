// The resource rows of a world-map soldier cost.
#include "base/dialogs/SlgCostRows.h"

#include <algorithm>
#include <limits>

#include "app/Global.h"
#include "base/BagMgr.h"
#include "config/items/JCItemData.gen.h"
#include "config/legacy/Data.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Four resource costs are drawn and compared with what the player's bag holds. Position ties
// everything together: index i means the same resource in the amounts, the texts, kTypes, kKeys
// and Stock, so a change of order has to be made in all of them. The stock is read from the bag at
// each call and not kept.
constexpr EType kTypes[4] = {EType::TYPE_R1, EType::TYPE_R2, EType::TYPE_R5, EType::TYPE_R6};
constexpr const char* kKeys[4] = {"r1", "r2", "r5", "r6"};

int64_t Stock(size_t i) {
    BagMgr& bag = *BagMgr::Instance();
    switch (i) {
        case 0:
            return bag.R1();
        case 1:
            return bag.R2();
        case 2:
            return bag.R5();
        default:
            return bag.R6();
    }
}

}  // namespace

void SlgCostRows::Show(const Amounts& amounts) const {
    for (size_t i = 0; i < texts.size(); ++i) {
        eng::Text* t = texts[i];
        if (!t) {
            continue;
        }
        eng::SceneObject* row = t->GameObject().parent();
        // A text without a parent is shown or hidden by itself.
        widget_show::SetShown(row ? row : &t->GameObject(), amounts[i] > 0);
        if (amounts[i] > 0) {
            Global::SetTextContent(t, kTypes[i], amounts[i], true, "N0");
        }
    }
}

Data SlgCostRows::Missing(const Amounts& amounts) {
    Data need(DATA_TYPE::Type_Dictionary);
    for (size_t i = 0; i < amounts.size(); ++i) {
        // Needing 500 with 300 in stock gives 200; with 800 in stock it gives 0, not -300.
        need.add(kKeys[i], std::max<int64_t>(amounts[i] - Stock(i), 0));
    }
    return need;
}

bool SlgCostRows::NoneMissing(const Amounts& amounts) {
    for (size_t i = 0; i < amounts.size(); ++i) {
        if (amounts[i] - Stock(i) >= 1) {
            return false;
        }
    }
    return true;
}

int32_t SlgCostRows::Times(int64_t a, int64_t b) {
    int64_t out = 0;
    // After an overflow the product in out is useless, so the limit is chosen from the signs of
    // the factors.
    if (__builtin_mul_overflow(a, b, &out)) {
        return (a < 0) != (b < 0) ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
    }
    // A product can fit 64 bits and still pass 32: 50000 x 50000 = 2500000000 becomes 2147483647.
    return static_cast<int32_t>(
        std::clamp<int64_t>(out, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace wendle
