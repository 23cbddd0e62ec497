// A toggle and the groups that keep at most one of their toggles on.
#pragma once

#include <vector>

#include "engine/core/UiEvent.h"
#include "engine/ui/Selectable.h"

namespace eng {

class ToggleGroup;

/// On or off, flipped by a click. Its `graphic` (the check mark) shows while it is on. In a
/// group, turning one on turns the others off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    UiEvent<bool> onValueChanged;  ///< handlers of a change, with the new state

    [[nodiscard]] bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    [[nodiscard]] ToggleGroup* group() const { return group_; }
    /// Joins `g` (null: leaves the group).
    void SetGroup(ToggleGroup* g);
    [[nodiscard]] Graphic* graphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* g);

    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();

    Ref<Graphic> graphic_;          ///< the check mark
    ToggleGroup* group_ = nullptr;  ///< the group it belongs to
    bool isOn_ = true;              ///< state
};

/// Keeps at most one member on (exactly one unless `allowSwitchOff`).
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;  ///< all members may be off

    /// Turns every member but `t` off (with or without their callbacks).
    void NotifyToggleOn(Toggle& t, bool sendCallback = true);
    [[nodiscard]] bool AnyTogglesOn() const;
    /// Members that are on.
    [[nodiscard]] std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);
    [[nodiscard]] const std::vector<Toggle*>& GetToggles() const { return toggles_; }
    /// With switch-off not allowed and no member on, turns the first on; with several on,
    /// keeps the first of them.
    void EnsureValidState();

protected:
    void Start() override { EnsureValidState(); }
    void OnDestroy() override;

private:
    friend class Toggle;
    void Register(Toggle* t);
    void Unregister(Toggle* t);

    std::vector<Toggle*> toggles_;  ///< members in joining order
};

}  // namespace eng
