// A fixture row handed a reference to a link, looking its name up by a fixed name.
void UIShopRow::Fill(UILink& row) {
    // row.Get("txtName") in a comment does not count
    _txtName = row.Get("txtName");
}
