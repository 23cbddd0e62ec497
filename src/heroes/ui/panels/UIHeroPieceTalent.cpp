// The fixed talent piece.
#include "heroes/ui/panels/UIHeroPieceTalent.h"

#include "engine/ui/UiTypeTable.h"

namespace wendle {
namespace {

// Registers the talent piece with no bound fields, as SetShowData leaves the layout's fixed
// content alone and ignores the hero.
void RegisterFields(eng::UiTypeTable& table) { table.Register<UIHeroPieceTalent>("UIHeroPieceTalent", {}); }

}  // namespace

void UIHeroPieceTalent::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

void UIHeroPieceTalent::SetShowData(const std::shared_ptr<HeroData>& /*hero*/) {}

}  // namespace wendle
