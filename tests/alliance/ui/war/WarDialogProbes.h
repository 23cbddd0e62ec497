// Stand-ins of the alliance-war dialogs that the hub and the rows open by name and that come with their own screens:
// each counts its openings.
#pragma once

#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle::test {

/// A dialog that counts how often it was shown.
class WarDialogProbe : public CGameUI {
public:
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override { ++enables; }
    int enables = 0;
};

#define WENDLE_WAR_PROBE(NAME) \
    class NAME final : public WarDialogProbe {}

WENDLE_WAR_PROBE(UIAllianceWarBattle);

#undef WENDLE_WAR_PROBE

/// Registers the stand-ins by their short names (once per process).
inline void RegisterWarDialogProbes() {
    const std::vector<eng::WidgetSpec> widgets = eng::WidgetTable({"btnClose"});
    DialogRegistry::Register<UIAllianceWarBattle, CGameUI>("Test/UIAllianceWarBattle", true, widgets);
}

}  // namespace wendle::test
