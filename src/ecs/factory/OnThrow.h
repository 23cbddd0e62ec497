// A guard that undoes a half-finished step when its scope is left by an exception.
#pragma once

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace wendle {

/// Runs `undo` when the guarded scope is left by an exception, never on a normal exit. The entity
/// factory guards each entity it makes with one: a config row that throws midway (a missing row,
/// level or table) destroys the half-made entity before the error leaves the factory, so a caller
/// that logs and drops the record does not leave an entity without its components for the
/// systems to run.
template <class Undo>
class OnThrow {
public:
    explicit OnThrow(Undo undo) : undo_(std::move(undo)), pending_(std::uncaught_exceptions()) {}
    OnThrow(const OnThrow&) = delete;
    OnThrow& operator=(const OnThrow&) = delete;
    ~OnThrow() {
        if (released_ || std::uncaught_exceptions() <= pending_) {
            return;
        }
        try {
            undo_();
        } catch (const std::exception& e) {
            // A second error while the first one unwinds would end the process.
            eng::Logger::Write(eng::LogType::Error,
                               std::string("a half-finished step could not be undone: ") + e.what());
        }
    }
    /// The step is finished: a later exception in the scope no longer undoes it.
    void Release() { released_ = true; }

private:
    Undo undo_;
    int pending_;
    bool released_ = false;
};

}  // namespace wendle
