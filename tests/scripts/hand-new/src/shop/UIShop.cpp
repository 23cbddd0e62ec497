// A fixture screen on the hand-bound list, still looking its title up by hand.
void UIShop::Awake() { _txtTitle = link->Get<eng::Text>("txtTitle"); }
