// A fixture base written after the list: a dependent name's look-up spelt with "template" is the old form too.
template <class Self>
class UIShopBase : public eng::Component {
    void Awake() override {
        UILink* link = this->GameObject().template GetComponent<UILink>();
        _txtTitle = link->template Get<eng::Text>("txtTitle");
    }
};
