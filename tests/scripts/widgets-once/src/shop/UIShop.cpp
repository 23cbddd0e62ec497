// A fixture screen: a path's nodes come from one constant, texts and keys that are no widget names pass.
const BindTable<UIShop>& UIShop::Bindings() {
    const std::string top = "goTop";
    static const BindTable<UIShop> table = {Bind::Button(top + "/btnClose", &UIShop::_btnClose, &UIShop::OnClose),
                                            Bind::Text(top + "/txtTitle", &UIShop::_txtTitle)};
    return table;
}

void UIShop::Hide() { Log("shop/closed: going home"); }
