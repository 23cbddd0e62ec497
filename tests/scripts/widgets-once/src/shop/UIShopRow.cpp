// A fixture row still on the hand-bound list: it looks its widget up by hand.
void UIShopRow::Awake() {
    UILink* link = GameObject().GetComponent<UILink>();
    _txtName = link->Get<eng::Text>("txtName");
}
