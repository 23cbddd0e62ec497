// A fixture screen whose look-ups are not the old form: a name from data, a manager's and a config's Get.
void UIShopPages::Show(UILink* link, CUIManager* mgr, const JCItem& config, const std::string& page) {
    eng::SceneObject* shown = link->Get(page);
    CGameUI* open = mgr->Get("UIShopList");
    const int32_t cap = config.Get("quantity", 1);
}
