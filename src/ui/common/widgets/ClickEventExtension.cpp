// The per-widget registry of click and value-change handlers.
#include "ui/common/widgets/ClickEventExtension.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "util/text/CompositeFormat.h"

namespace wendle {

namespace {

// The registry's maps live for the process (global state, so a reset starts them again).
struct Registry {
    bool openClickHook = false;                                                      // `OpenClickHook`
    std::unordered_map<int32_t, std::unique_ptr<ButtonEventHandler>> buttonActions;  // by instance id
    std::unordered_map<int32_t, std::unique_ptr<ToggleEventHandler>> toggleActions;  // by instance id
    std::vector<EventHandlerBase*> tempClear;                                        // scratch of a purge
    int eventButtonCount = 0;  // button records made since the last purge
    int eventToggleCount = 0;  // toggle records made since the last purge
};

Registry& State() { return eng::Global<Registry>(); }

// Overloads chosen by the pointer's type alone; the argument's value is not used.
auto& Actions(eng::Button*) { return State().buttonActions; }
auto& Actions(eng::Toggle*) { return State().toggleActions; }

// Drops the records whose widget is gone, once `counter` has reached `threshold`. With a threshold
// of 200, the calls after records 1 to 199 return at once and the one after the 200th scans the
// map and starts the count again.
template <class Map>
void Purge(Map& map, int& counter, int threshold) {
    if (counter < threshold) {
        return;
    }
    counter = 0;
    Registry& r = State();
    r.tempClear.clear();
    // Dead records are gathered first and erased in a second loop, because erasing inside this
    // loop would invalidate its iterator.
    for (auto& [id, rec] : map) {
        if (!rec->Validate()) {
            r.tempClear.push_back(rec.get());
        }
    }
    for (EventHandlerBase* rec : r.tempClear) {
        // The id is copied because the erase destroys `rec`. It must still equal the map key, so
        // an id changed through SetInstanceID would make the erase miss the record.
        const int32_t id = rec->instanceID();
        rec->Clear();
        map.erase(id);
    }
    // These pointers now refer to destroyed records and must not stay behind.
    r.tempClear.clear();
}

// The record of a living widget, made when there is none. A record whose widget is not this
// one (gone, or another widget under a reused id) never passes to it: it is cleared and replaced.
template <class Record, class Widget>
Record& RecordFor(Widget& w) {
    Registry& r = State();
    auto& map = Actions(&w);
    const int32_t id = w.GetInstanceID();
    if (auto it = map.find(id); it != map.end()) {
        if (it->second->widget() == &w) {
            return *it->second;
        }
        it->second->Clear();
        map.erase(it);
    }
    auto rec = std::make_unique<Record>(w);
    // The reference outlives the move: the map takes over the pointer, while the record stays at
    // its place on the heap, even through a rehash.
    Record& ref = *rec;
    map.emplace(id, std::move(rec));
    // The purge may run right here, but the new record survives it since its widget is alive, so
    // `ref` is still valid on return. A replacement for a stale record counts as new too.
    if constexpr (std::is_same_v<Widget, eng::Button>) {
        ++r.eventButtonCount;
        ClickEventExtension::ClearButtonEventUnused();
    } else {
        ++r.eventToggleCount;
        ClickEventExtension::ClearToggleEventUnused();
    }
    return ref;
}

template <class Record, class Widget>
Record* FindRecord(const Widget* w) {
    if (!w || !w->IsAlive()) {
        return nullptr;
    }
    // The cast serves to select the overload of Actions; the widget is not modified.
    auto& map = Actions(const_cast<Widget*>(w));
    auto it = map.find(w->GetInstanceID());
    // A record left under a reused id is reported as absent but stays in the map until RecordFor
    // replaces it or a purge takes it.
    return it != map.end() && it->second->widget() == w ? it->second.get() : nullptr;
}

bool Alive(const eng::Component* c) { return c && c->IsAlive(); }

}  // namespace

// ---- records ----

template <class Widget, class... Args>
auto& WidgetEventHandler<Widget, Args...>::EventOf(Widget& w) {
    // The branch not taken is discarded at compile time, so a widget type needs just its own event
    // member.
    if constexpr (std::is_same_v<Widget, eng::Button>) {
        return w.onClick;
    } else {
        return w.onValueChanged;
    }
}

template <class Widget, class... Args>
bool WidgetEventHandler<Widget, Args...>::CanAdd() const {
    // A widget that is gone is refused silently; the log line below is for a full record.
    Widget* w = widget_.get();
    if (!w) {
        return false;
    }
    if (count_ >= MaxEvent) {
        // Written whatever the debug switch: a sixth handler is a fault of the calling code.
        eng::Logger::Write(eng::LogType::Error, text::Format("事件注册超过限制! Button = {0}", w->GameObject().name()));
        return false;
    }
    return true;
}

template <class Widget, class... Args>
void WidgetEventHandler<Widget, Args...>::AddLast(const Action& act) {
    if (!CanAdd()) {
        return;
    }
    acts_[static_cast<size_t>(count_++)] = act;
    EventOf(*widget_.get()).AddListener(act);
}

template <class Widget, class... Args>
void WidgetEventHandler<Widget, Args...>::AddFirst(const Action& act) {
    if (!CanAdd()) {
        return;
    }
    // Shifts from the back so that no slot is overwritten before it is copied: with three
    // handlers, slot 2 goes to 3, 1 to 2, 0 to 1. CanAdd guarantees at most four here, so the
    // highest index written is 4.
    for (int i = count_; i > 0; --i) {
        acts_[static_cast<size_t>(i)] = acts_[static_cast<size_t>(i - 1)];
    }
    acts_[0] = act;
    ++count_;
    auto& event = EventOf(*widget_.get());
    // The event is rebuilt to match the slot order. A listener added at run time straight to the
    // widget, for instance while the hook was off, is lost here.
    event.RemoveAllListeners();  // the layout's handlers stay
    for (int i = 0; i < count_; ++i) {
        event.AddListener(acts_[static_cast<size_t>(i)]);
    }
}

template <class Widget, class... Args>
bool WidgetEventHandler<Widget, Args...>::Remove(const Action& act) {
    Widget* w = widget_.get();
    if (!w) {
        return false;
    }
    bool found = false;
    for (int i = 0; i < count_; ++i) {
        if (acts_[static_cast<size_t>(i)] == act) {
            // Closes the gap and stops at the first empty slot: A, B, C without A becomes B, C and
            // an empty slot 2. In a full record the loop ends at slot 3 and leaves a duplicate in
            // slot 4, which the line after it empties.
            for (int j = i; j < MaxEvent - 1 && acts_[static_cast<size_t>(j)]; ++j) {
                acts_[static_cast<size_t>(j)] = acts_[static_cast<size_t>(j + 1)];
            }
            acts_[MaxEvent - 1] = Action();
            --count_;
            found = true;
            break;
        }
    }
    EventOf(*w).RemoveListener(act);
    return found;
}

template <class Widget, class... Args>
void WidgetEventHandler<Widget, Args...>::Clear() {
    acts_.fill(Action());
    count_ = 0;
    // The event is emptied before the handle is dropped, as the widget can't be reached
    // afterwards. A cleared record then refuses further adds and removals.
    if (Widget* w = widget_.get()) {
        EventOf(*w).RemoveAllListeners();
    }
    widget_ = nullptr;
}

// The member templates are defined in this source file, so other sources link against these two
// instantiations. A further widget type needs its own line here and a matching event in EventOf.
template class WidgetEventHandler<eng::Button>;
template class WidgetEventHandler<eng::Toggle, bool>;

// ---- the static front ----

bool ClickEventExtension::OpenClickHook() { return State().openClickHook; }

// Switching moves no handlers. One added while the hook was off is in no record, so a later
// RemoveEvent with the hook on answers false, and without a record for that widget leaves the
// handler on it.
void ClickEventExtension::SetOpenClickHook(bool on) { State().openClickHook = on; }

void ClickEventExtension::AddEvent(eng::Button* button, const ButtonAction& act) {
    if (!Alive(button)) {
        return;
    }
    if (!OpenClickHook()) {
        button->onClick.AddListener(act);
        return;
    }
    RecordFor<ButtonEventHandler>(*button).AddLast(act);
}

void ClickEventExtension::AddEvent(eng::Toggle* toggle, const ToggleAction& act) {
    if (!Alive(toggle)) {
        return;
    }
    if (!OpenClickHook()) {
        toggle->onValueChanged.AddListener(act);
        return;
    }
    RecordFor<ToggleEventHandler>(*toggle).AddLast(act);
}

void ClickEventExtension::AddEventToFirst(eng::Button* button, const ButtonAction& act) {
    if (!Alive(button)) {
        return;
    }
    // First place exists among a record's slots; with the hook off this does the same as AddEvent.
    if (!OpenClickHook()) {
        button->onClick.AddListener(act);
        return;
    }
    RecordFor<ButtonEventHandler>(*button).AddFirst(act);
}

void ClickEventExtension::AddEventToFirst(eng::Toggle* toggle, const ToggleAction& act) {
    if (!Alive(toggle)) {
        return;
    }
    if (!OpenClickHook()) {
        toggle->onValueChanged.AddListener(act);
        return;
    }
    RecordFor<ToggleEventHandler>(*toggle).AddFirst(act);
}

bool ClickEventExtension::RemoveEvent(eng::Button* button, const ButtonAction& act) {
    if (!Alive(button)) {
        return false;
    }
    if (!OpenClickHook()) {
        button->onClick.RemoveListener(act);
        // True here says that the removal was passed on, not that `act` was found.
        return true;
    }
    ButtonEventHandler* rec = FindRecord<ButtonEventHandler>(button);
    return rec && rec->Remove(act);
}

bool ClickEventExtension::RemoveEvent(eng::Toggle* toggle, const ToggleAction& act) {
    if (!Alive(toggle)) {
        return false;
    }
    if (!OpenClickHook()) {
        toggle->onValueChanged.RemoveListener(act);
        return true;
    }
    ToggleEventHandler* rec = FindRecord<ToggleEventHandler>(toggle);
    return rec && rec->Remove(act);
}

void ClickEventExtension::ClearAll() {
    if (!OpenClickHook()) {
        return;
    }
    Registry& r = State();
    // The records are destroyed without their Clear, so a widget used again starts with five free
    // slots although its old handlers still fire.
    r.buttonActions.clear();
    r.toggleActions.clear();
    r.eventButtonCount = 0;
    r.eventToggleCount = 0;
}

void ClickEventExtension::ClearButtonEventUnused() {
    Registry& r = State();
    Purge(r.buttonActions, r.eventButtonCount, kButtonPurgeCount);
}

void ClickEventExtension::ClearToggleEventUnused() {
    Registry& r = State();
    Purge(r.toggleActions, r.eventToggleCount, kTogglePurgeCount);
}

// The registry owns the result: don't keep the pointer across a purge, a replacement or ClearAll.
ButtonEventHandler* ClickEventExtension::Record(const eng::Button* button) {
    return FindRecord<ButtonEventHandler>(button);
}

ToggleEventHandler* ClickEventExtension::Record(const eng::Toggle* toggle) {
    return FindRecord<ToggleEventHandler>(toggle);
}

// Includes records of destroyed buttons that no purge has taken yet.
size_t ClickEventExtension::ButtonRecordCount() { return State().buttonActions.size(); }

size_t ClickEventExtension::ToggleRecordCount() { return State().toggleActions.size(); }

}  // namespace wendle
