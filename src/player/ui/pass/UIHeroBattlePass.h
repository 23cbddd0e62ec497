// The hero-arena season pass: the group is the current season's pass.
#pragma once

#include <cstdint>

#include "player/ui/pass/GroupPassDialog.h"

namespace wendle {

class UIHeroBattlePass final : public GroupPassDialog {
public:
    static constexpr const char* kResKey = "UI/Pass/UIHeroBattlePass";
    static const Host kHost;

    UIHeroBattlePass() : GroupPassDialog(kHost) {}

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void SetInfo() override;

    int32_t GROUP = 0;  ///< the current season's pass; 0 between seasons

protected:
    void OnUIEnable() override;
    void Subscribe() override;
    void SetScoreLines() override;
    void OnClickBattle() override { Dispose(); }

private:
    /// The dialog's widgets and what it binds to them.
    static const BindTable<UIHeroBattlePass>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const LayoutHintTable& LayoutHints();
};

}  // namespace wendle
