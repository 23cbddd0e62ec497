// The name list of a layout: code finds its widgets by short names and binds their clicks.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Life.h"
#include "engine/core/StringHash.h"
#include "engine/core/TypeName.h"
#include "engine/core/UiEvent.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace eng {
class RectTransform;
struct SynthesisOptions;
struct WidgetRow;
}  // namespace eng

namespace wendle {

/// Sits on the root of a dialog layout, list item or panel: the layout lists the children code
/// needs, each under a name ("btnClose", "txtTitle"), and code looks them up here instead of by
/// path. The name table is built once, from the list as it stands at the first look-up or at
/// creation, whichever comes first, and holds liveness handles: a destroyed widget is absent.
class UILink : public eng::Component {
public:
    using ClickHandler = eng::Delegate<void()>;       ///< a click handler
    using ToggleHandler = eng::Delegate<void(bool)>;  ///< a value-change handler, with the new state

    /// One entry of the link list.
    struct link {
        std::string name;                      ///< the name code uses; may be empty
        eng::Ref<eng::SceneObject> gamobject;  ///< the linked child (sic)

        /// 0 for the same record; 1 when `other` is absent or this one is incomplete; -1 when
        /// `other` is incomplete; else the ordinal order of the lower-cased names.
        [[nodiscard]] int CompareTo(const link* other) const;
    };

    std::vector<link> links;                          ///< set in the layout
    std::vector<eng::SpritePtr> sprites;              ///< set in the layout; read by dialogs by position
    std::vector<eng::Ref<eng::SceneObject>> addObjs;  ///< set in the layout; read by nobody

    /// The own transform as a rect transform, or null for a plain transform.
    [[nodiscard]] eng::RectTransform* rectTransform() const;

    /// The creation step, for code that needs the table before the object was first activated.
    void DoInitIfDont();
    /// Builds the name table once (later records of a name win; an empty name stands for the
    /// object's own name; records without a living object are left out).
    void TryInit() {
        if (!inited) {
            BuildTable();
        }
    }

    /// The object under `name`, or null; with `call` the object's click is bound to it too.
    eng::SceneObject* Get(std::string_view name, const ClickHandler& call = {});
    /// The component `T` of the object under `name`, or null when there is no such object. An
    /// object without a `T` gets one (with an information line) and `call` is then not bound;
    /// otherwise `call`, when given, is bound to the object's click.
    template <class T>
    T* Get(std::string_view name, const ClickHandler& call = {});

    /// Shows or hides the named object (only when its state differs).
    void SetVisible(std::string_view name, bool visible);
    /// Makes the named object's button (added when missing) interactable or not.
    void SetButtonEnable(std::string_view name, bool enable);
    /// Binds `call` to the click of the named object: its button's click when the button is
    /// interactable, the click of its `ButtonClickScale` when it is not, a new button's when
    /// it has none. `overrideMethod` first drops the run-time handlers of that event.
    /// `sound` has no effect.
    void AddClickEvent(std::string_view name, const ClickHandler& call, bool sound = true, bool overrideMethod = false);
    /// Binds `call` to the value change of the named object's toggle (added when missing).
    void AddToggleClickEvent(std::string_view name, const ToggleHandler& call, bool sound = true);
    /// Binds `call` to the click of this component's own object, as `AddClickEvent` chooses.
    void SetClickEvent(const ClickHandler& call, bool sound = true);

    /// Whether the name table has been built or found unnecessary.
    [[nodiscard]] bool IsInited() const { return inited; }
    /// Whether the creation step ran.
    [[nodiscard]] bool IsInitialized() const { return initialized; }

    /// Options that make the layout synthesiser give its layouts a `UILink` naming every widget.
    [[nodiscard]] static eng::SynthesisOptions SynthesisOptions();
    /// The widget row of a nested binder at `path` (carrying `parts` too) that names `names`, paths below it bound
    /// by their last name; its children still need rows of their own.
    [[nodiscard]] static eng::WidgetRow NestedRow(const std::string& path, const std::vector<std::string>& names,
                                                  std::vector<std::string> parts = {}, bool inactive = false);

protected:
    void Awake() override;

private:
    /// One name of the table: its object, and the component `Get<T>` found there last, so
    /// repeated look-ups of one widget skip the search of the object's components.
    struct Entry {
        eng::Ref<eng::SceneObject> object;   ///< the linked object
        const void* typeTag = nullptr;       ///< the type the cached component was looked up as
        void* typed = nullptr;               ///< that component, as that type
        eng::Ref<eng::Component> component;  ///< its liveness
    };
    using NameTable = eng::StringMap<Entry>;

    /// A tag per type whose address tells the types apart without run-time type information.
    template <class T>
    static constexpr char kTypeTag = 0;

    /// The table entry of a living object under `name`, or null (no table building here).
    [[nodiscard]] Entry* FindEntry(std::string_view name) const {
        if (!name2go) {
            return nullptr;
        }
        auto it = name2go->find(name);
        return it != name2go->end() && it->second.object.IsAlive() ? &it->second : nullptr;
    }
    /// The step of `TryInit` that reads the link list.
    void BuildTable();
    /// The living object under `name`, or null (no table building here).
    [[nodiscard]] eng::SceneObject* Find(std::string_view name) const;
    /// The event a click handler of `go` goes to, adding the components the choice needs.
    static eng::UiEvent<>& ClickEventOf(eng::SceneObject& go);
    /// The information line of a component that `Get<T>` had to add.
    void NoteMissingComponent(std::string_view typeName) const;

    std::unique_ptr<NameTable> name2go;  ///< the name table; absent until built, and for an empty list
    bool inited = false;                 ///< the table has been built or found unnecessary
    bool initialized = false;            ///< the creation step ran
};

template <class T>
T* UILink::Get(std::string_view name, const ClickHandler& call) {
    TryInit();
    Entry* e = FindEntry(name);
    if (!e) {
        return nullptr;
    }
    T* found = nullptr;
    if (e->typeTag == &kTypeTag<T> && e->component.IsAlive()) {
        // Components are only appended, so the first T stays the first while it lives.
        found = static_cast<T*>(e->typed);
    } else if ((found = e->object->template GetComponent<T>())) {
        e->typeTag = &kTypeTag<T>;
        e->typed = found;
        e->component = found;
    }
    if (found) {
        if (call) {
            AddClickEvent(name, call, true, false);
        }
        return found;
    }
    NoteMissingComponent(eng::SimpleTypeName<T>());
    return e->object->template AddComponent<T>();
}

}  // namespace wendle
