// A fixture screen converted to its bound table: its hand-bound line is stale.
void UIShop::RegisterClass() { DialogRegistry::RegisterBound<UIShop, CGameUI>(kResKey, true, Bindings()); }
