// A fixture screen: its close button is named in its table and again where it is hidden.
const BindTable<UIShop>& UIShop::Bindings() {
    static const BindTable<UIShop> table = {Bind::Button("goTop/btnClose", &UIShop::_btnClose, &UIShop::OnClose),
                                            Bind::Text("goTop/txtTitle", &UIShop::_txtTitle)};
    return table;
}

void UIShop::Hide() { link->SetVisible("btnClose", false); }
