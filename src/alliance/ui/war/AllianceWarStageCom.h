// The base of the alliance-war stage panels, with the parts most panels share.
#pragma once

#include "ui/shared/UICommonBaseCom.h"

namespace wendle {

class AllianceWarMgr;
class UIAllianceWarInfoCom;
class UIAllianceWarStageInfoCom;

/// One panel of the hub per stage, shown with `Show` and hidden with `Hide`; the subscriptions a panel makes in
/// `RegisterEvent` end with its `Hide`, so none of the panels drops anything itself.
class AllianceWarStageCom : public UICommonBaseCom {
protected:
    /// Takes the panel's `UILink` and the war manager, then `OnAwake`.
    void Awake() override;
    void UnRegisterEvent() override {}
    void OnHide() override {}
    void OnDispose() override {}

    /// The header "goStageInfo", shown.
    void ShowHeader();
    /// "goSelf" with the own alliance.
    void ShowSelfCard();
    /// "goTarget" with the rival alliance (its empty face until the rival's record arrived).
    void ShowTargetCard();
    /// "txtCycle": the campaign cycle, counted from 1.
    void ShowCycle();
    /// The defence editor of the war's layout: the player-data type, then the hall state's event.
    void GoDefenceEditor();
    /// Opens the dialog registered as `name` with no context.
    static void Open(const char* name, bool wait = false);

    AllianceWarMgr* _allianceWarMgr = nullptr;  ///< the war manager
};

}  // namespace wendle
