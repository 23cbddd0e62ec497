// A fixture screen looking an object up by a name written in the code, without a type, through a link it names.
void UIShopResult::Awake() {
    UILink* view = GameObject().GetComponent<UILink>();
    _goWin = view->Get("goWin");
}
