// Two groups of scene objects: one shown in the languages it lists, the other otherwise.
#include "ui/common/localization/UIAlternativeNodeLocalization.h"

#include <algorithm>

#include "engine/ui/UiFields.h"
#include "ui/common/localization/Localization.h"

namespace wendle {

namespace {

using Group = UIAlternativeNodeLocalization::LanguageNodeInfo;

// A group as layouts write it: {"Languages": [names], "Nodes": [{"$ref": path} or null]}; null
// for a group that is not set. References arrive in document order; `next` walks them.
bool ReadGroup(const eng::LayoutValue& v, const std::vector<eng::UiRef>& refs, size_t& next,
               std::optional<Group>& out) {
    if (v.IsNull()) {
        out.reset();
        return true;
    }
    // A value that is neither null nor a record is refused before `out` is touched, so the group
    // set earlier stays in place.
    if (!v.IsRecord()) {
        return false;
    }
    // The group is built aside and moved into `out` at the end, replacing the old one whole. A
    // missing list, or one of another kind, leaves that part empty and still succeeds.
    Group g;
    if (const eng::LayoutValue* l = v.Find("Languages"); l && l->IsList()) {
        for (const eng::LayoutValue& name : l->items) {
            if (name.IsString()) {
                g.Languages.push_back(name.text);
            }
        }
    }
    if (const eng::LayoutValue* n = v.Find("Nodes"); n && n->IsList()) {
        for (const eng::LayoutValue& item : n->items) {
            if (item.IsRecord() && item.Find("$ref")) {
                // Only entries with "$ref" use up a reference: for [ref, null, ref] the nodes
                // become refs[0].object, an empty entry and refs[1].object. When `refs` runs out,
                // the entry is empty.
                g.Nodes.emplace_back(next < refs.size() ? refs[next].object : nullptr);
                ++next;
            } else {
                g.Nodes.emplace_back();  // an empty entry
            }
        }
    }
    out = std::move(g);
    return true;
}

eng::LayoutValue WriteGroup(const std::optional<Group>& g) {
    if (!g) {
        return {};
    }
    std::vector<eng::LayoutValue> languages, nodes;
    for (const auto& l : g->Languages) {
        languages.push_back(eng::LayoutValue::String(l));
    }
    for (const auto& n : g->Nodes) {
        nodes.push_back(n ? eng::LayoutValue::String(n->name()) : eng::LayoutValue{});
    }
    return eng::LayoutValue::Record({{"Languages", eng::LayoutValue::List(std::move(languages))},
                                     {"Nodes", eng::LayoutValue::List(std::move(nodes))}});
}

// Languages are copied as they are, but each node goes through the clone map, so the copy's
// references follow the map instead of simply repeating the source's. Entry count and order are
// kept.
std::optional<Group> MapGroup(const std::optional<Group>& g, const eng::CloneMap& map) {
    if (!g) {
        return std::nullopt;
    }
    Group out;
    out.Languages = g->Languages;
    for (const auto& n : g->Nodes) {
        out.Nodes.emplace_back(map.Map(n.get()));
    }
    return out;
}

// Builds the set, get and copy accessors for one of the two groups, picked by the member pointer.
// On a component of another type, set returns false, get gives an empty value and copy does
// nothing.
eng::UiField GroupField(std::string name, std::optional<Group> UIAlternativeNodeLocalization::*member) {
    using T = UIAlternativeNodeLocalization;
    eng::UiField f;
    f.name = std::move(name);
    f.kind = eng::UiFieldKind::Record;
    f.set = [member](eng::Component& c, const eng::LayoutValue& v, const std::vector<eng::UiRef>& refs) {
        auto* self = dynamic_cast<T*>(&c);
        size_t next = 0;
        return self && ReadGroup(v, refs, next, self->*member);
    };
    f.get = [member](const eng::Component& c) {
        auto* self = dynamic_cast<const T*>(&c);
        return self ? WriteGroup(self->*member) : eng::LayoutValue{};
    };
    f.copy = [member](const eng::Component& from, eng::Component& to, const eng::CloneMap& map) {
        auto* a = dynamic_cast<const T*>(&from);
        auto* b = dynamic_cast<T*>(&to);
        if (a && b) {
            b->*member = MapGroup(a->*member, map);
        }
    };
    return f;
}

void RegisterType(eng::UiTypeTable& table) {
    table.Register<UIAlternativeNodeLocalization>(
        "UIAlternativeNodeLocalization", {GroupField("LagsNode", &UIAlternativeNodeLocalization::LagsNode),
                                          GroupField("OtherLagsNode", &UIAlternativeNodeLocalization::OtherLagsNode)});
}

// Nothing reads the value; its initialiser exists to hand RegisterType to the type table during
// static initialisation.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

bool Lists(const Group& g, const std::string& language) {
    return std::find(g.Languages.begin(), g.Languages.end(), language) != g.Languages.end();
}

void SetNodes(const Group& g, bool active) {
    for (const auto& n : g.Nodes) {
        if (eng::SceneObject* o = n.get()) {
            o->SetActive(active);
        }
    }
}

}  // namespace

// Refreshes once directly, since the subscription only reports later changes. Without a text
// service at this moment there is no subscription, and the nodes keep this first state until
// Refresh is called again.
void UIAlternativeNodeLocalization::Awake() {
    Refresh();
    if (Localization* loc = Localization::Instance()) {
        dataChanged_ = loc->DataChgDlg.Add([this] { Refresh(); });
    }
}

// The callback captures `this`, so the subscription must end with the component.
void UIAlternativeNodeLocalization::OnDestroy() { dataChanged_.Reset(); }

void UIAlternativeNodeLocalization::Refresh() {
    Localization* loc = Localization::Instance();
    const std::string cur = loc ? loc->CurrentLanguage() : std::string();
    const Group* chosen = nullptr;
    // The first group wins when both list the language, and with an empty list it never matches.
    // With "Chinese" in the first group and no languages in the second, "English" selects the
    // second. Without a service the name is empty, which also falls to a second group that has no
    // languages.
    if (LagsNode && Lists(*LagsNode, cur)) {
        chosen = &*LagsNode;
    } else if (OtherLagsNode && (OtherLagsNode->Languages.empty() || Lists(*OtherLagsNode, cur))) {
        chosen = &*OtherLagsNode;
    }
    if (chosen) {
        SetNodes(*chosen, true);
    }
    // Hiding comes after showing, so a node held by both groups ends up inactive.
    for (const std::optional<Group>* g : {&LagsNode, &OtherLagsNode}) {
        if (*g && &**g != chosen) {
            SetNodes(**g, false);
        }
    }
}

}  // namespace wendle
