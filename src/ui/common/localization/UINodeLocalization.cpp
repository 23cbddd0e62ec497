// Scene objects shown or hidden by the current language.
#include "ui/common/localization/UINodeLocalization.h"

#include "engine/ui/UiFields.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/NodeList.h"

namespace wendle {

namespace {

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
                info.Nodes = ReadNodeList(item.Find("Nodes"), refs, next);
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
        b->LanguageNodes.clear();
        for (const auto& info : a->LanguageNodes) {
            b->LanguageNodes.push_back({info.Language, info.TagExcapt, MapNodeList(info.Nodes, map)});
        }
    };
    table.Register<T>("UINodeLocalization", {f});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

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
        SetNodesActive(info.Nodes, info.Language != cur && info.TagExcapt);
    }
    if (match) {
        SetNodesActive(match->Nodes, true);
    }
}

}  // namespace wendle
