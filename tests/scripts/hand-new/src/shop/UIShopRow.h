// A fixture row written after the list: its hand look-up through a link member is refused.
class UIShopRow : public eng::Component {
    void Awake() override {
        UILink* uiLink = GameObject().GetComponent<UILink>();
        // the old form, once more:
        _txtName = uiLink->Get<eng::Text>("txtName");
    }
};
