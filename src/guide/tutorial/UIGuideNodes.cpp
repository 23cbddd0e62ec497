// The runner of one tutorial step's lesson, on the step's layout object.
#include "guide/tutorial/UIGuideNodes.h"

#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/schedule/Scheduler.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

/// The object name split at every hyphen.
std::vector<std::string> NameParts(std::string_view name) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t dash = name.find('-', start);
        parts.emplace_back(name.substr(start, dash == std::string_view::npos ? std::string_view::npos : dash - start));
        if (dash == std::string_view::npos) {
            return parts;
        }
        start = dash + 1;
    }
}

}  // namespace

void UIGuideNodes::OnEnable() {
    if (!GuideLesson || GuideLesson->GuideShowNodes.empty()) {
        DebugLogger::LogError("Awake 没有配置参数  ：" + GameObject().name());
        return;
    }
    for (const std::shared_ptr<GuideNodeView>& view : GuideLesson->GuideShowNodes) {
        if (!view || !view->Node) {
            continue;  // an empty entry of the stored list is skipped
        }
        view->Node->AddOverCallback(this, [this](IGuideNode& node) { OnOverNode(node); });
        Scheduler::Instance()->StartCoroutine(view->Node->Enter(), routines_.emplace_back());
    }
}

void UIGuideNodes::OnDisable() {
    if (GuideLesson && !GuideLesson->GuideShowNodes.empty()) {
        for (const std::shared_ptr<GuideNodeView>& view : GuideLesson->GuideShowNodes) {
            if (view && view->Node) {
                view->Node->RemoveOverCallback(this);
                view->Node->Clear();
            }
        }
    } else {
        DebugLogger::LogError(" OnValidate 没有配置参数  ：" + GameObject().name());
    }
    StopRoutines();
}

void UIGuideNodes::OnDestroy() {
    // A runner destroyed while active has had its disable step; this only makes sure no routine outlives it.
    StopRoutines();
}

void UIGuideNodes::StopRoutines() {
    if (Scheduler::HasInstance()) {
        for (eng::RoutineHandle& handle : routines_) {
            Scheduler::Instance()->StopCoroutine(handle);
        }
    }
    routines_.clear();
}

void UIGuideNodes::OnOverNode(IGuideNode& node) {
    node.RemoveOverCallback(this);
    const std::vector<std::string> parts = NameParts(GameObject().name());
    CEventManager::FireEvent(EventSender(this), CEvent::GuideCompleteEvent{parts[0]});
    if (parts.size() > 1) {
        CEventManager::FireEvent(EventSender(this), CEvent::GuideEvent{parts[1]});
        return;
    }
    CEventManager::FireEvent(EventSender(this), CEvent::GuideEvent{});
    DebugLogger::LogError("关闭所有节点");
}

}  // namespace wendle
