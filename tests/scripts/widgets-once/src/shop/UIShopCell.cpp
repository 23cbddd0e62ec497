// A fixture cell on the bound form: a comment naming the old form (link->Get<eng::Text>) and a row binder that gets
// the link by reference do not count.
BoundWidget<UIShopCell> CountRow() {
    return {eng::WidgetRow{"txtCount", eng::WidgetKind::Txt, {}},
            [](UIShopCell& c, UILink& link) { c._txtCount = link.Get<eng::Text>("txtCount"); }};
}

// Other pointers' typed look-ups are no link's.
UIShop* CurrentShop() { return mgr->Get<UIShop>(); }
