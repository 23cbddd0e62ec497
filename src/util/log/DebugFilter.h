// The per-class filter that lets a few named classes print debug lines in the desktop editor.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/TypeName.h"

namespace wendle {

/// Chooses which classes may print through `Log`. On a device nothing passes.
class DebugFilter {
public:
    /// Classes that may print through the filter; a member's name is the class's simple name.
    enum class LogScript : int32_t {
        ComSkill = 0,                     ///< skill component
        SkillFunctionSeqChangeSkill = 1,  ///< skill sequence change
        ComChessmanUnit = 2,              ///< chessman unit component
        EntityPerformerCtrl = 3,          ///< entity performer
        BattlePlayer = 4,                 ///< battle player
        UIBattleHelper = 5,               ///< battle UI helper
        TcpNetwork = 6,                   ///< connection layer
        IeChangeIdentityCount = 7,        ///< identity count change
        FcChangeSkill = 8,                ///< skill change (function)
        FnChangeSkill = 9,                ///< skill change (function, second form)
    };

    DebugFilter();

    /// The member named `simpleTypeName`, if any.
    [[nodiscard]] static bool TryParse(std::string_view simpleTypeName, LogScript& out);

    /// True only inside the desktop editor on Windows, for a class named after a member of
    /// `debugFilter` (the matched member is kept in `typeName`).
    bool CheckScriptNeedDebug(std::string_view simpleTypeName);
    template <class T>
    bool CheckScriptNeedDebug() {
        return CheckScriptNeedDebug(eng::SimpleTypeName<T>());
    }
    /// Hands `content` to the (silent) plain log unless `needcheck` is set and the check fails.
    void Log(std::string_view simpleTypeName, std::string_view content, bool needcheck);

    std::vector<LogScript> debugFilter;        ///< classes whose debug lines are wanted
    LogScript typeName = LogScript::ComSkill;  ///< the member matched by the last passing check
};

}  // namespace wendle
