// Id recycling.
#include "foundation/design/IdGenerator.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "engine/core/Log.h"

namespace wendle {

// Serves ids from a stack of returned ones before raising the highest issued id. One flag per id
// mirrors the stack, so both change together.
uint32_t IdGenerator::Get() {
    if (!freeIdArray_.empty()) {
        uint32_t id = freeIdArray_.back();
        freeIdArray_.pop_back();
        // In range, because Return grew the flags to cover this id.
        isFree_[id] = false;
        return id;
    }
    return ++maxId_;
}

void IdGenerator::Return(uint32_t id) {
    const bool issued = id != 0 && id <= maxId_;
    const bool twice = issued && id < isFree_.size() && isFree_[id];
    assert(issued && "IdGenerator: id returned that was never handed out");
    assert(!twice && "IdGenerator: id returned twice");
    // With NDEBUG the assertions vanish and this test alone rejects the id.
    if (!issued || twice) {
        // Storing it would hand the id to two users later.
        eng::Logger::Write(eng::LogType::Error, std::string("IdGenerator: ignored the return of id ") +
                                                    std::to_string(id) +
                                                    (twice ? " (already returned)" : " (never issued)"));
        return;
    }
    freeIdArray_.push_back(id);
    if (isFree_.size() <= id) {
        // From empty, id 5 gives size 6; id 6 then gives max(7, 12) = 12.
        isFree_.resize(std::max<size_t>(id + 1, 2 * isFree_.size()), false);
    }
    isFree_[id] = true;
}

void IdGenerator::Reset() {
    freeIdArray_.clear();
    // A flag left set would make a reissued id's first return look like a second one.
    std::fill(isFree_.begin(), isFree_.end(), false);
    maxId_ = 0;
}

}  // namespace wendle
