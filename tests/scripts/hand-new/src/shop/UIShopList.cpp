// A fixture list written after the list: a copied row's link, held under a name of its own, is looked up by hand.
void UIShopList::Fill(eng::SceneObject& copy) {
    UILink* row = copy.GetComponent<UILink>();
    row->Get<eng::Text>("txtPrice")->SetText(price_);
}
