// A battle script's inputs handed to the running battle as their frames come, the same way for
// the program's headless battle and for whatever else replays a script.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "battle/BattleScript.gen.h"
#include "battle/world/BattleInput.h"

namespace wendle {

class ScriptInputFeed {
public:
    /// The script's inputs parsed and ordered by frame; inputs of one frame keep the script's
    /// order. An input that does not parse (or is missing) is left out and counted.
    explicit ScriptInputFeed(const BattleScript& script);

    /// The inputs to feed.
    [[nodiscard]] size_t Size() const { return inputs_.size(); }
    /// The inputs left out.
    [[nodiscard]] size_t Unparsed() const { return unparsed_; }
    /// The inputs fed so far.
    [[nodiscard]] size_t Fed() const { return next_; }

    /// Hands the battle's command system every input now due: those of frame 0 while observing,
    /// those of frame F before the step that makes fighting frame F. Nothing without a battle or
    /// its command system, or in another phase.
    void PushDue();

private:
    std::vector<std::pair<int, AnyInputData>> inputs_;
    size_t next_ = 0;
    size_t unparsed_ = 0;
};

}  // namespace wendle
