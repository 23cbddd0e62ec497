// The registry of the process's global state and its one reset.
#include "engine/core/GlobalState.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace eng {
namespace {

// A reset that keeps finding new entries (destructors that make what was just destroyed, in a
// cycle) gives up after this many instead of spinning for ever.
constexpr size_t kMaxResetRounds = 100000;

struct Entry {
    const void* key;        // unique per entry class
    GlobalDestroy destroy;  // destroys it (and takes it out of the registry, for singletons)
};

struct Registry {
    // Recursive: a state object's constructor may ask for other state on the same thread.
    std::recursive_mutex mutex;
    std::vector<Entry> entries;       // creation order, newest last
    std::vector<const void*> making;  // slots whose object is being constructed
};

Registry& Reg() {
    // Never destroyed: singletons and owners that die during static destruction still leave it.
    static Registry* registry = new Registry();
    return *registry;
}

void Erase(std::vector<Entry>& entries, const void* key) {
    // Searched from the newest end: what leaves is mostly what came last.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->key == key) {
            entries.erase(std::next(it).base());
            return;
        }
    }
}

}  // namespace

void EnlistGlobal(const void* key, GlobalDestroy destroy) {
    Registry& r = Reg();
    std::lock_guard lock(r.mutex);
    Erase(r.entries, key);
    r.entries.push_back({key, destroy});
}

void LeaveGlobal(const void* key) {
    Registry& r = Reg();
    std::lock_guard lock(r.mutex);
    Erase(r.entries, key);
}

size_t GlobalStateCount() {
    Registry& r = Reg();
    std::lock_guard lock(r.mutex);
    return r.entries.size();
}

void* detail::MakeGlobal(std::atomic<void*>& slot, void* (*make)(), GlobalDestroy destroy) {
    Registry& r = Reg();
    std::lock_guard lock(r.mutex);
    if (void* made = slot.load(std::memory_order_acquire)) {
        return made;  // another thread made it meanwhile
    }
    if (std::find(r.making.begin(), r.making.end(), &slot) != r.making.end()) {
        throw std::logic_error("global state asked for by its own constructor");
    }
    r.making.push_back(&slot);
    void* made = nullptr;
    try {
        made = make();
    } catch (...) {
        std::erase(r.making, &slot);
        throw;
    }
    std::erase(r.making, &slot);
    // Recorded only once constructed: whatever the constructor made is older and outlives it.
    Erase(r.entries, &slot);
    r.entries.push_back({&slot, destroy});
    slot.store(made, std::memory_order_release);
    return made;
}

void ResetGlobalState() {
    Registry& r = Reg();
    for (size_t round = 0;; ++round) {
        Entry entry;
        {
            std::lock_guard lock(r.mutex);
            if (r.entries.empty()) {
                break;
            }
            if (round == kMaxResetRounds) {
                Logger::Write(LogType::Error, "global state reset stopped: " + std::to_string(r.entries.size()) +
                                                  " entries keep coming back");
                break;
            }
            entry = r.entries.back();
            r.entries.pop_back();
        }
        // Outside the lock: a destructor may run game code, and other threads may make state meanwhile.
        try {
            entry.destroy();
        } catch (const std::exception& e) {
            Logger::Write(LogType::Error, std::string("global state reset: an entry failed to go: ") + e.what());
        } catch (...) {
            Logger::Write(LogType::Error, "global state reset: an entry failed to go");
        }
    }
    Logger::RestoreDefaults();
}

}  // namespace eng
