// The per-widget registry of click and value-change handlers, switched on by `OpenClickHook`.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Life.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace wendle {

/// A handler record of one widget: its instance id and the operations the purge uses.
class EventHandlerBase {
public:
    virtual ~EventHandlerBase() = default;
    [[nodiscard]] virtual int32_t instanceID() const = 0;
    virtual void SetInstanceID(int32_t id) = 0;
    /// Empties the slots and drops the run-time handlers of the widget, when it still exists.
    virtual void Clear() = 0;
};

/// Up to five handlers of one widget in slot order, mirrored on the widget's own event.
/// The widget is held by a liveness handle: a destroyed widget is never touched.
template <class Widget, class... Args>
class WidgetEventHandler : public EventHandlerBase {
public:
    using Action = eng::Delegate<void(Args...)>;
    static constexpr int MaxEvent = 5;  ///< handlers per widget

    explicit WidgetEventHandler(Widget& widget) : widget_(&widget), instanceID_(widget.GetInstanceID()) {}

    [[nodiscard]] int32_t instanceID() const override { return instanceID_; }
    void SetInstanceID(int32_t id) override { instanceID_ = id; }
    /// The widget still exists.
    [[nodiscard]] bool Validate() const { return widget_.IsAlive(); }
    /// The widget, or null once it is gone.
    [[nodiscard]] Widget* widget() const { return widget_.get(); }
    /// Filled slots.
    [[nodiscard]] int count() const { return count_; }

    /// Appends `act` to the slots and the widget's event; refused (logged) when all are taken.
    void AddLast(const Action& act);
    /// Puts `act` first; the widget's run-time handlers become the slots' in slot order.
    void AddFirst(const Action& act);
    /// Takes the first slot holding `act` out; true when there was one. Either way `act` leaves
    /// the widget's event. False, touching nothing, when the widget is gone.
    bool Remove(const Action& act);
    void Clear() override;

private:
    [[nodiscard]] static auto& EventOf(Widget& w);
    /// False (logged) when the widget is gone or every slot is taken.
    bool CanAdd() const;

    eng::Ref<Widget> widget_;              ///< the widget; forgotten by Clear
    int32_t instanceID_ = 0;               ///< the widget's instance id
    std::array<Action, MaxEvent> acts_{};  ///< handler slots, filled from the front
    int count_ = 0;                        ///< filled slots
};

/// The record of a button's click handlers.
class ButtonEventHandler final : public WidgetEventHandler<eng::Button> {
public:
    using WidgetEventHandler::WidgetEventHandler;
    [[nodiscard]] eng::Button* button() const { return widget(); }
};

/// The record of a toggle's value-change handlers (they take the new state).
class ToggleEventHandler final : public WidgetEventHandler<eng::Toggle, bool> {
public:
    using WidgetEventHandler::WidgetEventHandler;
    [[nodiscard]] eng::Toggle* toggle() const { return widget(); }
};

/// Static front of the registry. With `OpenClickHook` off (the default, and nothing turns it
/// on) every operation goes straight to the widget's own event. With it on, handlers go
/// through a record per widget keyed by instance id, at most five each; records of destroyed
/// widgets are purged after 200 new button records (100 toggle records).
class ClickEventExtension {
public:
    using ButtonAction = eng::Delegate<void()>;
    using ToggleAction = eng::Delegate<void(bool)>;
    static constexpr int kButtonPurgeCount = 200;  ///< new button records between purges
    static constexpr int kTogglePurgeCount = 100;  ///< new toggle records between purges

    ClickEventExtension() = delete;

    /// Whether the registry is on.
    [[nodiscard]] static bool OpenClickHook();
    static void SetOpenClickHook(bool on);

    static void AddEvent(eng::Button* button, const ButtonAction& act);
    static void AddEvent(eng::Toggle* toggle, const ToggleAction& act);
    static void AddEventToFirst(eng::Button* button, const ButtonAction& act);
    static void AddEventToFirst(eng::Toggle* toggle, const ToggleAction& act);
    /// Removes `act`; with the hook on, the record's answer (false without a record).
    static bool RemoveEvent(eng::Button* button, const ButtonAction& act);
    static bool RemoveEvent(eng::Toggle* toggle, const ToggleAction& act);
    /// With the hook on: forgets every record (their handlers stay on the widgets).
    static void ClearAll();
    /// From 200 new button records: clears and forgets the records of destroyed buttons.
    static void ClearButtonEventUnused();
    /// From 100 new toggle records: the same for toggles.
    static void ClearToggleEventUnused();

    /// The record of a living widget, or null (for inspection).
    [[nodiscard]] static ButtonEventHandler* Record(const eng::Button* button);
    [[nodiscard]] static ToggleEventHandler* Record(const eng::Toggle* toggle);
    /// Records held, of either kind.
    [[nodiscard]] static size_t ButtonRecordCount();
    [[nodiscard]] static size_t ToggleRecordCount();
};

}  // namespace wendle
