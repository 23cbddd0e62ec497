// The tour opens every dialog by name, which is what it is for.
void Open(CUIManager& ui, const std::string& name) { ui.OpenUI(name, nullptr); }
