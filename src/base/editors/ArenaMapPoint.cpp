// The arena deploy point's widget list.
#include "base/editors/ArenaMapPoint.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "util/log/DebugLogger.h"

namespace wendle {

// Keeps the widgets over one arena point by passing each change to the shared list helpers and
// logging a refusal, a repeated add as a plain message and a failed removal as an error.
void ArenaMapPoint::AddUIData(MapSceneChildUI* ui) {
    if (!detail::AddWidget(_headUIList, ui)) {
        DebugLogger::Log("+++重复添加相同UI场景实例:" + (ui ? ui->GameObject().name() : std::string()));
    }
}

void ArenaMapPoint::RemoveUIData(MapSceneChildUI* ui) {
    if (!detail::RemoveWidget(_headUIList, ui)) {
        DebugLogger::LogError("移除失败，无法查到UI场景实例");
    }
}

void ArenaMapPoint::CloseAllUI() { detail::CloseAllWidgets(_headUIList); }

}  // namespace wendle
