// The battle's text trace as the entity layer sees it: the battle library, above this one,
// installs its trace writer, so the unit factory and the systems of this layer can stamp their
// lines (unit creations, AI state changes) into the trace of a recorded battle.
#pragma once

#include <string_view>

namespace wendle {

/// Where trace lines of this layer go. Nothing is installed outside the battle library; then
/// no line is wanted and every line is dropped.
class BattleTraceHook {
public:
    /// Whether a line would be kept now: build a line's text only when this holds.
    using EnabledFn = bool (*)();
    /// Appends one line (frame stamp and line end are the writer's).
    using WriteFn = void (*)(std::string_view line);

    [[nodiscard]] static bool Enabled();
    static void Write(std::string_view line);
    /// Installs the writer (nulls: none).
    static void Install(EnabledFn enabled, WriteFn write);
};

}  // namespace wendle
