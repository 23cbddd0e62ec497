// The runner of one tutorial step's lesson, on the step's layout object.
#include "guide/tutorial/UIGuideNodes.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRecordReader.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/schedule/Scheduler.h"
#include "guide/tutorial/UIGuideWaitNodes.h"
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

/// The stored lesson: its nodes and lists, each object with its class name under "type", and the scene objects its
/// checks and actions refer to. A copy of the runner (a copied layout) shares the lesson, as it shares the node
/// objects it restores: the stored form is read once, when the layout is built.
eng::UiField LessonField() {
    eng::UiField f;
    f.name = "GuideLesson";
    f.kind = eng::UiFieldKind::Record;
    f.set = [](eng::Component& c, const eng::LayoutValue& v, const std::vector<eng::UiRef>& refs) {
        auto* runner = dynamic_cast<UIGuideNodes*>(&c);
        if (!runner || !(v.IsRecord() || v.IsNull())) {
            return false;
        }
        if (v.IsNull()) {
            runner->GuideLesson = nullptr;
            return true;
        }
        auto lesson = std::make_shared<::wendle::GuideLesson>();
        eng::LayoutRecordReader reader(v, refs, c.GameObject().name() + ".GuideLesson");
        if (!reader.Fill(v, ::wendle::GuideLesson::Schema(), lesson.get())) {
            return false;
        }
        RestoreLayout(*lesson, v, reader);
        runner->GuideLesson = std::move(lesson);
        return true;
    };
    f.get = [](const eng::Component&) { return eng::LayoutValue{}; };
    f.copy = [](const eng::Component& from, eng::Component& to, const eng::CloneMap&) {
        auto* a = dynamic_cast<const UIGuideNodes*>(&from);
        auto* b = dynamic_cast<UIGuideNodes*>(&to);
        if (a && b) {
            b->GuideLesson = a->GuideLesson;
        }
    };
    return f;
}

void RegisterTypes(eng::UiTypeTable& table) {
    table.Register<UIGuideNodes>("UIGuideNodes", {eng::fields::String<UIGuideNodes>(
                                                      "StepKey", [](const UIGuideNodes& t) { return t.StepKey; },
                                                      [](UIGuideNodes& t, const std::string& v) { t.StepKey = v; }),
                                                  LessonField()});
    table.Register<UIGuideWaitNodes>("UIGuideWaitNodes").bases = {"UIGuideNodes"};
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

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
