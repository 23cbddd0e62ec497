// The login pass page of the activity center.
#pragma once

#include "activities/ui/pass/LoginPassCore.h"
#include "ui/framework/UIAttach.h"

namespace wendle {

/// Attached inside the activity center; it reads nothing from its context. Too few tickets to unlock open the
/// recommended purchase, whose success runs the unlock again; every showing marks the day's visit.
class UIActLoginBP final : public UIAttach {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/ActNew/UIActLoginBP";

    UIActLoginBP() : core_(this, LoginPassForm{true}) {}

    [[nodiscard]] LoginPassCore& Core() { return core_; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;
    void OnEnable() override { core_.OnShow(); }
    void OnDisable() override { core_.OnHide(); }
    void Dispose(bool disposing) override;

private:
    LoginPassCore core_;  ///< rows, flags and requests
};

}  // namespace wendle
