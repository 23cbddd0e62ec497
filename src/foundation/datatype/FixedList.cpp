// The warning of a full inline list.
#include "foundation/datatype/FixedList.h"

#include <string>

#include "engine/core/Log.h"

namespace wendle::detail {

void LogFixedListFull(size_t capacity) {
    // A full inline list drops the value: the record keeps what it had and the loss is on record.
    eng::Logger::Write(eng::LogType::Warning,
                       "FixedList: a value was dropped, the list holds at most " + std::to_string(capacity));
}

}  // namespace wendle::detail
