// The name list of a layout: the name table, look-ups, click binding and its layout fields.
#include "ui/common/widgets/UILink.h"

#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiAssets.h"
#include "engine/ui/UiFields.h"
#include "ui/common/widgets/ButtonClickScale.h"
#include "util/game/UtilityScene.h"
#include "util/log/DebugLogger.h"
#include "util/text/Utf8.h"

namespace wendle {

namespace {

// Ties the named children listed in a layout to the code that uses them. The registered field
// functions fill, report and copy the three lists; BuildTable then turns the links into the name
// table that the look-ups read. Binding calls resolve a name through that table and let
// ClickEventOf pick the event that takes the handler. The table is built once, so links changed
// after the first look-up or Awake do not reach it. The last two functions describe such a
// component to the layout synthesiser.
bool Complete(const UILink::link& l) { return l.gamobject.IsAlive() && !l.name.empty(); }

// The link list as layouts write it: records of a name and a reference ({"$ref": path}). The
// builder hands over the resolved references in document order, one per reference written, so
// a record without one takes none.
bool SetLinks(eng::Component& c, const eng::LayoutValue& v, const std::vector<eng::UiRef>& refs) {
    auto* self = dynamic_cast<UILink*>(&c);
    // A null value is accepted like a list; other kinds are refused before the present links are
    // touched.
    if (!self || !(v.IsList() || v.IsNull())) {
        return false;
    }
    self->links.clear();
    size_t next = 0;
    for (const eng::LayoutValue& item : v.items) {
        if (!item.IsRecord()) {
            continue;  // an absent record
        }
        UILink::link l;
        if (const eng::LayoutValue* n = item.Find("name"); n && n->IsString()) {
            l.name = n->text;
        }
        // With three records of which the second has no "$ref", the first takes refs[0], the
        // second keeps a null object and the third takes refs[1]. Advancing next for the second
        // would shift every later link by one.
        if (const eng::LayoutValue* o = item.Find("gamobject"); o && o->IsRecord() && o->Find("$ref")) {
            // When fewer references than expected arrive, the link keeps a null object, and
            // BuildTable leaves it out.
            if (next < refs.size()) {
                l.gamobject = refs[next].object;
            }
            ++next;
        }
        self->links.push_back(std::move(l));
    }
    return true;
}

eng::LayoutValue GetLinks(const eng::Component& c) {
    std::vector<eng::LayoutValue> items;
    if (auto* self = dynamic_cast<const UILink*>(&c)) {
        for (const UILink::link& l : self->links) {
            const eng::SceneObject* o = l.gamobject.get();
            // The object is reported by its plain name, or as an empty value once it is gone.
            // SetLinks resolves only a record holding "$ref", so this form does not restore a
            // link.
            items.push_back(eng::LayoutValue::Record(
                {{"name", eng::LayoutValue::String(l.name)},
                 {"gamobject", o ? eng::LayoutValue::String(o->name()) : eng::LayoutValue{}}}));
        }
    }
    return eng::LayoutValue::List(std::move(items));
}

// A copy links the copies of the linked children (objects outside the copied tree stay).
void CopyLinks(const eng::Component& from, eng::Component& to, const eng::CloneMap& map) {
    auto* a = dynamic_cast<const UILink*>(&from);
    auto* b = dynamic_cast<UILink*>(&to);
    if (!a || !b) {
        return;
    }
    // Only the lists are filled, not the name table: the copy builds its own from these remapped
    // links, so they have to be in place before its first look-up.
    b->links.clear();
    for (const UILink::link& l : a->links) {
        b->links.push_back({l.name, map.Map(l.gamobject.get())});
    }
    b->sprites = a->sprites;
    b->addObjs.clear();
    for (const auto& o : a->addObjs) {
        b->addObjs.emplace_back(map.Map(o.get()));
    }
}

bool SetSprites(eng::Component& c, const eng::LayoutValue& v, const std::vector<eng::UiRef>&) {
    auto* self = dynamic_cast<UILink*>(&c);
    if (!self || !(v.IsList() || v.IsNull())) {
        return false;
    }
    self->sprites.clear();
    const eng::UiAssets* assets = eng::UiAssets::Current();
    for (const eng::LayoutValue& item : v.items) {
        eng::SpritePtr s;
        // An empty string or a non-string item is an empty slot and gives no warning; a warning
        // comes only for a name that finds no sprite, which includes having no current assets.
        if (item.IsString() && !item.text.empty()) {
            s = assets ? assets->FindSprite(item.text) : nullptr;
            if (!s) {
                eng::Logger::Write(eng::LogType::Warning,
                                   "layout: sprite '" + item.text + "' of UILink.sprites not found; left empty");
            }
        }
        self->sprites.push_back(std::move(s));  // dialogs take sprites by position: keep the slot
    }
    return true;
}

bool SetAddObjs(eng::Component& c, const eng::LayoutValue& v, const std::vector<eng::UiRef>& refs) {
    auto* self = dynamic_cast<UILink*>(&c);
    if (!self || !(v.IsList() || v.IsNull())) {
        return false;
    }
    self->addObjs.clear();
    // The objects come from the resolved references, and v serves only for the kind check. An item
    // without a reference therefore leaves no gap here, unlike in sprites.
    for (const eng::UiRef& r : refs) {
        self->addObjs.emplace_back(r.object);
    }
    return true;
}

void RegisterType(eng::UiTypeTable& table) {
    eng::UiField linksField;
    linksField.name = "links";
    linksField.kind = eng::UiFieldKind::List;
    linksField.set = &SetLinks;
    linksField.get = &GetLinks;
    // Copies sprites and addObjs along with the links, which is why those two fields register
    // empty copy functions; without it a copy would miss all three lists.
    linksField.copy = &CopyLinks;
    eng::UiField spritesField;
    spritesField.name = "sprites";
    spritesField.kind = eng::UiFieldKind::List;
    spritesField.set = &SetSprites;
    spritesField.get = [](const eng::Component& c) {
        std::vector<eng::LayoutValue> items;
        if (auto* self = dynamic_cast<const UILink*>(&c)) {
            for (const auto& s : self->sprites) {
                items.push_back(s ? eng::LayoutValue::String(s->name) : eng::LayoutValue{});
            }
        }
        return eng::LayoutValue::List(std::move(items));
    };
    spritesField.copy = [](const eng::Component&, eng::Component&, const eng::CloneMap&) {};  // with the links
    eng::UiField addObjsField;
    addObjsField.name = "addObjs";
    addObjsField.kind = eng::UiFieldKind::List;
    addObjsField.set = &SetAddObjs;
    addObjsField.get = [](const eng::Component& c) {
        std::vector<eng::LayoutValue> items;
        if (auto* self = dynamic_cast<const UILink*>(&c)) {
            for (const auto& o : self->addObjs) {
                items.push_back(o ? eng::LayoutValue::String(o->name()) : eng::LayoutValue{});
            }
        }
        return eng::LayoutValue::List(std::move(items));
    };
    addObjsField.copy = [](const eng::Component&, eng::Component&, const eng::CloneMap&) {};  // with the links
    table.Register<UILink>("UILink", {linksField, spritesField, addObjsField});
}

// Initialising this constant runs the lambda during static initialisation and so hands
// RegisterType to the type table; the value itself is not used.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

int UILink::link::CompareTo(const link* other) const {
    if (other == this) {
        return 0;
    }
    if (!other || !Complete(*this)) {
        return 1;
    }
    if (!Complete(*other)) {
        return -1;
    }
    // Only ASCII letters are folded, so "BtnOK" and "btnok" compare as 0, while "btnA" against
    // "btnB" gives -1.
    const int c = text::AsciiToLower(name).compare(text::AsciiToLower(other->name));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

eng::RectTransform* UILink::rectTransform() const { return dynamic_cast<eng::RectTransform*>(&transform()); }

void UILink::Awake() { DoInitIfDont(); }

void UILink::DoInitIfDont() {
    if (initialized) {
        return;
    }
    // Does nothing when a look-up has already built the table; that is why inited and initialized
    // are separate flags.
    TryInit();
    initialized = true;
}

void UILink::BuildTable() {
    // Set before the early return, so an empty list counts as handled too. name2go then stays
    // null, which FindEntry answers with null for any name.
    inited = true;
    if (links.empty()) {
        return;
    }
    name2go = std::make_unique<NameTable>();
    name2go->reserve(links.size());
    // Records are assigned in list order: of two named "btnClose" the second one's object stays,
    // and a nameless record for an object called "icon" is filed under "icon".
    for (const link& l : links) {
        eng::SceneObject* o = l.gamobject.get();
        if (!o) {
            continue;
        }
        (*name2go)[l.name.empty() ? o->name() : l.name] = Entry{l.gamobject, nullptr, nullptr, {}};
    }
}

// Does not build the table, so callers run TryInit first. The liveness check in FindEntry makes a
// destroyed object look the same as an unknown name.
eng::SceneObject* UILink::Find(std::string_view name) const {
    const Entry* e = FindEntry(name);
    return e ? e->object.get() : nullptr;
}

eng::SceneObject* UILink::Get(std::string_view name, const ClickHandler& call) {
    TryInit();
    eng::SceneObject* go = Find(name);
    // Tested here so that a plain look-up or an unknown name stays quiet; AddClickEvent would log
    // an error for either.
    if (go && call) {
        AddClickEvent(name, call, false, false);
    }
    return go;
}

void UILink::NoteMissingComponent(std::string_view typeName) const {
    // An information line, which this client does not write; the repair below is what counts.
    DebugLogger::Log("出错啦!!T Get<T>(string name) Failed. " + GameObject().name() +
                     " Cannot find component: " + std::string(typeName));
}

void UILink::SetVisible(std::string_view name, bool visible) { Utility::TrySetActive(Get(name), visible); }

void UILink::SetButtonEnable(std::string_view name, bool enable) {
    // Get adds a button to an object that lacks one, so a missing name is what ends in null here.
    if (auto* b = Get<eng::Button>(name)) {
        b->SetInteractable(enable);
    }
}

eng::UiEvent<>& UILink::ClickEventOf(eng::SceneObject& go) {
    auto* button = go.GetComponent<eng::Button>();
    if (!button) {
        button = go.AddComponent<eng::Button>();
        return button->onClick;
    }
    // The choice is made at the moment of binding: a later SetButtonEnable does not move handlers
    // from one event to the other.
    if (button->interactable()) {
        return button->onClick;
    }
    // A button that reacts to nothing: the click-scale component animates and clicks for it.
    auto* scale = go.GetComponent<ButtonClickScale>();
    if (!scale) {
        scale = go.AddComponent<ButtonClickScale>();
    }
    return scale->onClick();
}

void UILink::AddClickEvent(std::string_view name, const ClickHandler& call, bool sound, bool overrideMethod) {
    (void)sound;
    TryInit();
    eng::SceneObject* go = Find(name);
    if (!go) {
        DebugLogger::LogError("出错啦!!AddClickEvent Failed.Cannot find the gameobject named: " + std::string(name));
        return;
    }
    if (!call) {
        DebugLogger::LogError("出错啦!!AddClickEvent Failed.回调空的 named: " + std::string(name));
        return;
    }
    eng::UiEvent<>& event = ClickEventOf(*go);
    // Clears only the event just chosen. Handlers bound while the button was in the other
    // interactable state sit on the other event and stay.
    if (overrideMethod) {
        event.RemoveAllListeners();
    }
    event.AddListener(call);
}

void UILink::AddToggleClickEvent(std::string_view name, const ToggleHandler& call, bool sound) {
    (void)sound;
    TryInit();
    eng::SceneObject* go = Find(name);
    // An unknown name is passed over without a log line, unlike in AddClickEvent.
    if (!go) {
        return;
    }
    auto* toggle = go->GetComponent<eng::Toggle>();
    if (!toggle) {
        toggle = go->AddComponent<eng::Toggle>();
    }
    // Checked after the toggle is ensured, so an empty handler still leaves the object with a
    // toggle.
    if (call) {
        toggle->onValueChanged.AddListener(call);
    }
}

void UILink::SetClickEvent(const ClickHandler& call, bool sound) {
    (void)sound;
    if (!call) {
        return;
    }
    // Goes straight to the own object, so the name table is neither needed nor built.
    ClickEventOf(GameObject()).AddListener(call);
}

eng::SynthesisOptions UILink::SynthesisOptions() {
    eng::SynthesisOptions o;
    // These names have to agree with the registered type, its "links" field and the record keys
    // that SetLinks looks up; a different key would give links without a name or object.
    o.linkType = "UILink";
    o.linkField = "links";
    o.linkNameMember = "name";
    o.linkObjectMember = "gamobject";
    // A dialog's root is a canvas as large as the screen: its layout is laid out for the screen it is shown on.
    if (eng::Engine::Current()) {
        const eng::Screen& screen = eng::Screen::Get();
        // A 1920 by 1080 screen gives a size of {1920, 1080}. With no engine running or a
        // dimension of zero or less, the options keep their default size.
        if (screen.width > 0 && screen.height > 0) {
            o.size = {static_cast<float>(screen.width), static_cast<float>(screen.height)};
        }
    }
    return o;
}

eng::WidgetRow UILink::NestedRow(const std::string& path, const std::vector<std::string>& names,
                                 std::vector<std::string> parts, bool inactive) {
    using V = eng::LayoutValue;
    std::vector<V> links;
    for (const std::string& name : names) {
        // For path "panel" and name "top/btnClose", the link is named "btnClose" and refers to
        // "panel/top/btnClose"; a name without a slash is used whole. Two paths with the same last
        // part share one name, and BuildTable keeps the later one.
        const size_t slash = name.rfind('/');
        links.push_back(V::Record({{"name", V::String(slash == std::string::npos ? name : name.substr(slash + 1))},
                                   {"gamobject", V::Record({{"$ref", V::String(path + "/" + name)}})}}));
    }
    eng::WidgetRow row{path, eng::WidgetKind::Registered, "UILink", std::move(parts)};
    row.inactive = inactive;
    // The same record shape that SetLinks reads: a "name" string and a "gamobject" record holding
    // "$ref".
    row.values = {{"links", V::List(std::move(links))}};
    return row;
}

}  // namespace wendle
