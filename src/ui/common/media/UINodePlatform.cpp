// Scene objects shown or hidden by the running platform.
#include "ui/common/media/UINodePlatform.h"

#include "engine/app/Application.h"
#include "engine/ui/UiFields.h"

namespace wendle {
namespace {

void RegisterType(eng::UiTypeTable& table) {
    using T = UINodePlatform;
    eng::UiField f;
    f.name = "PNodes";
    f.kind = eng::UiFieldKind::List;
    f.set = [](eng::Component& c, const eng::LayoutValue& v, const std::vector<eng::UiRef>& refs) {
        auto* self = dynamic_cast<T*>(&c);
        if (!self || !(v.IsList() || v.IsNull())) {
            return false;
        }
        self->PNodes.clear();
        size_t next = 0;
        for (const eng::LayoutValue& item : v.items) {
            T::PlatformNodeInfo info;
            if (item.IsRecord()) {
                if (const eng::LayoutValue* p = item.Find("Platform"); p && p->IsString()) {
                    info.Platform = p->text;
                }
                if (const eng::LayoutValue* e = item.Find("TagExcapt"); e && e->type == eng::LayoutValue::Type::Bool) {
                    info.TagExcapt = e->flag;
                }
                info.Nodes = ReadNodeList(item.Find("Nodes"), refs, next);
            }
            self->PNodes.push_back(std::move(info));
        }
        return true;
    };
    f.get = [](const eng::Component& c) {
        std::vector<eng::LayoutValue> items;
        if (auto* self = dynamic_cast<const T*>(&c)) {
            for (const auto& info : self->PNodes) {
                items.push_back(eng::LayoutValue::Record({{"Platform", eng::LayoutValue::String(info.Platform)},
                                                          {"TagExcapt", eng::LayoutValue::Bool(info.TagExcapt)},
                                                          {"Nodes", WriteNodeList(info.Nodes)}}));
            }
        }
        return eng::LayoutValue::List(std::move(items));
    };
    f.copy = [](const eng::Component& from, eng::Component& to, const eng::CloneMap& map) {
        auto* a = dynamic_cast<const T*>(&from);
        auto* b = dynamic_cast<T*>(&to);
        if (!a || !b) {
            return;
        }
        b->PNodes.clear();
        for (const auto& info : a->PNodes) {
            b->PNodes.push_back({info.Platform, info.TagExcapt, MapNodeList(info.Nodes, map)});
        }
    };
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
