// The battle HUD's population counters (the bar fills and the count label) and the army counter's layout fields.
#include "battle/ui/hud/BattlePopulationCnt.h"

#include <cmath>
#include <string>

#include "battle/ui/hud/BattleArmyCnt.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

void RegisterTypes(eng::UiTypeTable& table) {
    using P = BattlePopulationCnt;
    table.Register<P>("BattlePopulationCnt",
                      {eng::fields::MemberComponentRef<eng::Image, &P::_imgBarBlue>("_imgBarBlue", "Image"),
                       eng::fields::MemberComponentRef<eng::Image, &P::_imgBarRed>("_imgBarRed", "Image"),
                       eng::fields::MemberComponentRef<eng::Text, &P::_txtCnt>("_txtCnt", "Text")});
    // The army counter has no code of its own to link its file in: its fields are declared with its counters'.
    using A = BattleArmyCnt;
    table.Register<A>(
        "BattleArmyCnt",
        {eng::fields::MemberComponentRef<BattlePopulationCnt, &A::landCnt>("landCnt", "BattlePopulationCnt"),
         eng::fields::MemberComponentRef<BattlePopulationCnt, &A::airCnt>("airCnt", "BattlePopulationCnt")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

/// |part / whole|; 0 for a whole of 0, where the share has no value (a bar never fills with NaN).
float Share(int32_t part, int32_t whole) {
    if (whole == 0) {
        return 0;
    }
    return std::fabs(static_cast<float>(part) / static_cast<float>(whole));
}

void FillTo(eng::Image* bar, float target) {
    if (!bar) {
        return;
    }
    eng::DOKill(bar);
    eng::DOFillAmount(*bar, target, BattlePopulationCnt::kFillSeconds);
}

}  // namespace

void BattlePopulationCnt::SetCnt(int32_t deadCnt, int32_t deployCnt, int32_t maxCnt) {
    SetDeployCnt(deployCnt, maxCnt);
    SetDeadCnt(deadCnt);
    widget_show::SetText(_txtCnt.get(),
                         "<color=#56f9ff>" + std::to_string(deployCnt) + "</color>/" + std::to_string(maxCnt));
}

void BattlePopulationCnt::SetDeployCnt(int32_t deployCnt, int32_t maxCnt) {
    _deployCnt = deployCnt;
    _maxCnt = maxCnt;
    FillTo(_imgBarBlue.get(), Share(deployCnt, maxCnt));
}

void BattlePopulationCnt::SetDeadCnt(int32_t deadCnt) {
    _deadCnt = deadCnt;
    FillTo(_imgBarRed.get(), Share(deadCnt, _maxCnt));
}

}  // namespace wendle
