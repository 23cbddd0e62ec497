// The drop table's look-up by drop id.
#include "config/items/JCDrop.gen.h"

namespace wendle {

const JCDropData* JCDrop::GetDropData(int32_t ID) const {
    for (const auto& [key, row] : drop) {
        if (row.id == ID) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace wendle
