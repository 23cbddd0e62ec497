// A fixture screen's header: member comments say what a widget is, not its name.
class UIShop {
    eng::Button* _btnClose = nullptr;  ///< closes the shop
    eng::Text* _txtTitle = nullptr;    ///< the shop's title, "Shop" in its language
};
