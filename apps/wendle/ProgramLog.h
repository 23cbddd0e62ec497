// The client program's log on the console: warnings and errors always, information lines only when verbose.
#pragma once

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Subscription.h"

namespace wendle::app {

/// Routes the engine log to the program's console while it lives: every warning and error as
/// "[KIND] text" on stderr, information lines only when `verbose`. Warnings and errors pass a
/// hold-back (eng::LogHoldBack): of lines that repeat, only the first few are printed, and when
/// the program ends one line per kind tells how many more were held back. The debug settings are
/// read first, once, so that nothing the client does later resets the level the program sets.
/// Restores the log's console switch and level when it goes.
class ProgramLog {
public:
    explicit ProgramLog(bool verbose);
    ~ProgramLog();
    ProgramLog(const ProgramLog&) = delete;
    ProgramLog& operator=(const ProgramLog&) = delete;

private:
    struct Sink;
    std::unique_ptr<Sink> sink_;                     ///< the hold-back, shared with the listener
    eng::Subscription listener_;                     ///< prints the lines
    bool console_ = true;                            ///< the log's console switch before
    eng::LogType filter_ = eng::LogType::Exception;  ///< the log's level before
};

}  // namespace wendle::app
