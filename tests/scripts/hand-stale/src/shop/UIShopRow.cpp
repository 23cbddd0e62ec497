// A fixture row still on the hand-bound list.
void UIShopRow::Awake() { _txtName = _uiLink->Get<eng::Text>("txtName"); }
