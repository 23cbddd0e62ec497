// Scene objects shown or hidden by the running platform.
#include "ui/common/media/UINodePlatform.h"

#include "engine/app/Application.h"
#include "engine/ui/UiFields.h"

namespace wendle {
namespace {

void RegisterType(eng::UiTypeTable& table) {
    using T = UINodePlatform;
    const eng::UiField f = KeyedNodeListField("PNodes", &T::PNodes, "Platform", &T::PlatformNodeInfo::Platform);
    table.Register<T>("UINodePlatform", {f},
                      {{"Refresh", [](eng::Component& c, const eng::LayoutValue&) { static_cast<T&>(c).Refresh(); }}});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void UINodePlatform::Awake() { Refresh(); }

void UINodePlatform::Refresh() {
    const std::string& p = eng::Application::Get().platform();
    const PlatformNodeInfo* match = nullptr;
    for (const PlatformNodeInfo& info : PNodes) {
        if (info.Platform == p && !info.TagExcapt) {
            match = &info;  // a later plain entry of the platform replaces an earlier one
            continue;
        }
        SetNodesActive(info.Nodes, info.Platform != p && info.TagExcapt);
    }
    if (match) {
        SetNodesActive(match->Nodes, true);
    }
}

}  // namespace wendle
