// The per-class debug filter.
#include "util/log/DebugFilter.h"

#include <algorithm>
#include <array>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

constexpr std::array<std::pair<std::string_view, DebugFilter::LogScript>, 10> kNames{{
    {"ComSkill", DebugFilter::LogScript::ComSkill},
    {"SkillFunctionSeqChangeSkill", DebugFilter::LogScript::SkillFunctionSeqChangeSkill},
    {"ComChessmanUnit", DebugFilter::LogScript::ComChessmanUnit},
    {"EntityPerformerCtrl", DebugFilter::LogScript::EntityPerformerCtrl},
    {"BattlePlayer", DebugFilter::LogScript::BattlePlayer},
    {"UIBattleHelper", DebugFilter::LogScript::UIBattleHelper},
    {"TcpNetwork", DebugFilter::LogScript::TcpNetwork},
    {"IeChangeIdentityCount", DebugFilter::LogScript::IeChangeIdentityCount},
    {"FcChangeSkill", DebugFilter::LogScript::FcChangeSkill},
    {"FnChangeSkill", DebugFilter::LogScript::FnChangeSkill},
}};

// The platform name an engine reports when it runs as the desktop editor on Windows.
constexpr std::string_view kWindowsEditor = "WindowsEditor";

}  // namespace

DebugFilter::DebugFilter() : debugFilter{LogScript::FcChangeSkill, LogScript::FnChangeSkill} {}

bool DebugFilter::TryParse(std::string_view simpleTypeName, LogScript& out) {
    for (const auto& [name, value] : kNames) {
        if (name == simpleTypeName) {
            out = value;
            return true;
        }
    }
    return false;
}

bool DebugFilter::CheckScriptNeedDebug(std::string_view simpleTypeName) {
    try {
        if (!eng::Engine::Current() || eng::Application::Get().platform() != kWindowsEditor) {
            return false;
        }
        LogScript found{};
        if (!TryParse(simpleTypeName, found)) {
            return false;
        }
        typeName = found;
        return std::find(debugFilter.begin(), debugFilter.end(), found) != debugFilter.end();
    } catch (...) {
        return false;
    }
}

void DebugFilter::Log(std::string_view simpleTypeName, std::string_view content, bool needcheck) {
    if (needcheck && !CheckScriptNeedDebug(simpleTypeName)) {
        return;
    }
    DebugLogger::Log(content);
}

}  // namespace wendle
