// Scene objects shown or hidden by the current language.
#include "ui/common/localization/UINodeLocalization.h"

#include "engine/ui/UiFields.h"
#include "ui/common/localization/Localization.h"

namespace wendle {

namespace {

// Node lists as layouts write them: [{"$ref": path} or null, ...]. The builder hands over the
// resolved references of the whole value in document order; `next` walks them.
std::vector<eng::Ref<eng::SceneObject>> ReadNodes(const eng::LayoutValue* v, const std::vector<eng::UiRef>& refs,
                                                  size_t& next) {
    std::vector<eng::Ref<eng::SceneObject>> nodes;
    if (!v || !v->IsList()) {
        return nodes;
    }
    for (const eng::LayoutValue& item : v->items) {
        if (item.IsRecord() && item.Find("$ref")) {
            nodes.emplace_back(next < refs.size() ? refs[next].object : nullptr);
            ++next;
        } else {
            nodes.emplace_back();  // an empty entry
        }
    }
    return nodes;
}

eng::LayoutValue WriteNodes(const std::vector<eng::Ref<eng::SceneObject>>& nodes) {
    std::vector<eng::LayoutValue> items;
    for (const auto& n : nodes) {
        items.push_back(n ? eng::LayoutValue::String(n->name()) : eng::LayoutValue{});
    }
    return eng::LayoutValue::List(std::move(items));
}

std::vector<eng::Ref<eng::SceneObject>> MapNodes(const std::vector<eng::Ref<eng::SceneObject>>& nodes,
                                                 const eng::CloneMap& map) {
    std::vector<eng::Ref<eng::SceneObject>> out;
    for (const auto& n : nodes) {
        out.emplace_back(map.Map(n.get()));
    }
    return out;
}

void RegisterType(eng::UiTypeTable& table) {
    using T = UINodeLocalization;
    eng::UiField f;
    f.name = "LanguageNodes";
    f.kind = eng::UiFieldKind::List;
    f.set = [](eng::Component& c, const eng::LayoutValue& v, const std::vector<eng::UiRef>& refs) {
        auto* self = dynamic_cast<T*>(&c);
        if (!self || !(v.IsList() || v.IsNull())) {
            return false;
        }
        self->LanguageNodes.clear();
        size_t next = 0;
        for (const eng::LayoutValue& item : v.items) {
            T::LanguageNodeInfo info;
            if (item.IsRecord()) {
                if (const eng::LayoutValue* l = item.Find("Language"); l && l->IsString()) {
                    info.Language = l->text;
                }
                if (const eng::LayoutValue* e = item.Find("TagExcapt"); e && e->type == eng::LayoutValue::Type::Bool) {
                    info.TagExcapt = e->flag;
                }
                info.Nodes = ReadNodes(item.Find("Nodes"), refs, next);
            }
            self->LanguageNodes.push_back(std::move(info));
        }
        return true;
    };
    f.get = [](const eng::Component& c) {
        std::vector<eng::LayoutValue> items;
        if (auto* self = dynamic_cast<const T*>(&c)) {
            for (const auto& info : self->LanguageNodes) {
                items.push_back(eng::LayoutValue::Record({{"Language", eng::LayoutValue::String(info.Language)},
                                                          {"TagExcapt", eng::LayoutValue::Bool(info.TagExcapt)},
                                                          {"Nodes", WriteNodes(info.Nodes)}}));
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
        b->LanguageNodes.clear();
        for (const auto& info : a->LanguageNodes) {
            b->LanguageNodes.push_back({info.Language, info.TagExcapt, MapNodes(info.Nodes, map)});
        }
    };
    table.Register<T>("UINodeLocalization", {f});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

void SetNodes(const std::vector<eng::Ref<eng::SceneObject>>& nodes, bool active) {
    for (const auto& n : nodes) {
        if (eng::SceneObject* o = n.get()) {
            o->SetActive(active);
        }
    }
}

}  // namespace

void UINodeLocalization::Awake() {
    Refresh();
    if (Localization* loc = Localization::Instance()) {
        dataChanged_ = loc->DataChgDlg.Add([this] { Refresh(); });
    }
}

void UINodeLocalization::OnDestroy() { dataChanged_.Reset(); }

void UINodeLocalization::Refresh() {
    Localization* loc = Localization::Instance();
    const std::string cur = loc ? loc->CurrentLanguage() : std::string();
    const LanguageNodeInfo* match = nullptr;
    for (const LanguageNodeInfo& info : LanguageNodes) {
        if (info.Language == cur && !info.TagExcapt) {
            match = &info;  // a later plain entry of the language replaces an earlier one
            continue;
        }
        SetNodes(info.Nodes, info.Language != cur && info.TagExcapt);
    }
    if (match) {
        SetNodes(match->Nodes, true);
    }
}

}  // namespace wendle
