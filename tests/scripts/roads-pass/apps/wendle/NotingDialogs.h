// The program's dialogs with each name opened noted: the game's own request is passed on, which is no road's.
class NotingDialogs final : public ForwardingDialogs {
public:
    void OpenUI(std::string_view name, const DialogContext* context, bool needwait) override;
    void ReqChangeServer(int32_t id) override { inner_->ReqChangeServer(id); }
};
