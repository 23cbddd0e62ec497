// Dialogs that pass every call on to other dialogs, for roads that note some calls on the way.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "app/ports/DialogsPort.h"

namespace wendle::app {

/// Passes every call on to `inner`; a road derives from it and overrides only the calls it notes,
/// ending each with the forwarding one.
class ForwardingDialogs : public DialogsPort {
public:
    // `inner` must not be null: the overrides below call through it without a test. NotingDialogs
    // inherits this constructor and is built over the dialogs current at that moment.
    explicit ForwardingDialogs(std::shared_ptr<DialogsPort> inner) : inner_(std::move(inner)) {}

    void ShowTips(const std::string& text) override { inner_->ShowTips(text); }
    void ShowMessage(const std::string& text, int32_t style) override { inner_->ShowMessage(text, style); }
    // The callback is taken by value and moved on, so an override that needs it must use or copy
    // it before forwarding; afterwards its own parameter is moved from.
    void Open1(const std::string& title, const std::string& content, const std::string& btnTxt,
               ButtonCallback callback) override {
        inner_->Open1(title, content, btnTxt, std::move(callback));
    }
    void Open2(const std::string& title, const std::string& content, const std::string& btnTxt1,
               const std::string& btnTxt2, ButtonCallback callback) override {
        inner_->Open2(title, content, btnTxt1, btnTxt2, std::move(callback));
    }
    bool IsDialogShown() override { return inner_->IsDialogShown(); }
    void OpenRecycle(const std::string& title, const std::string& content0, const std::string& content1, int64_t r1,
                     int64_t r2, ButtonCallback callback) override {
        inner_->OpenRecycle(title, content0, content1, r1, r2, std::move(callback));
    }
    // `itemData` goes on as the same raw pointer; nothing here copies or keeps what it points to.
    void ShowBuyCredits(ButtonCallback callback, const JCItemData* itemData) override {
        inner_->ShowBuyCredits(std::move(callback), itemData);
    }
    void ShowBuyTicket(ButtonCallback callback) override { inner_->ShowBuyTicket(std::move(callback)); }
    void ShowRecommend(const JCItemData* needCost, bool autoLaunch, std::function<void()> callback) override {
        inner_->ShowRecommend(needCost, autoLaunch, std::move(callback));
    }
    // `name` is a view and `context` a raw pointer, both passed on uncopied. An override that
    // keeps the name past the call must copy it, as NotingDialogs does by building a string in
    // `opened`.
    void OpenUI(std::string_view name, const DialogContext* context, bool needwait) override {
        inner_->OpenUI(name, context, needwait);
    }
    void CloseAll(bool isContentFree) override { inner_->CloseAll(isContentFree); }
    // The odd spelling has to match the port's virtual, or `override` would not compile.
    void CloudsCLose(std::function<void()> action) override {  // (sic)
        inner_->CloudsCLose(std::move(action));                // (sic)
    }
    void CloudsOpen(std::function<void()> action) override { inner_->CloudsOpen(std::move(action)); }
    void ClearMessages() override { inner_->ClearMessages(); }
    // The answer is the inner dialogs' own, not drawn from calls noted here, so it also covers a
    // dialog opened before the wrapper was installed.
    bool IsUIOpen(std::string_view name) override { return inner_->IsUIOpen(name); }
    bool IsLoading(std::string_view name) override { return inner_->IsLoading(name); }
    bool IsUIShown(std::string_view name) override { return inner_->IsUIShown(name); }
    void DisposeUI(std::string_view name) override { inner_->DisposeUI(name); }
    void ShowStore(bool bShow, std::function<void()> done) override { inner_->ShowStore(bShow, std::move(done)); }
    void SwitchIndex(int32_t idx) override { inner_->SwitchIndex(idx); }
    void ClearUI() override { inner_->ClearUI(); }

private:
    // Shared, so the inner dialogs live at least as long as this wrapper; private, so a derived
    // class reaches them through the forwarding methods.
    std::shared_ptr<DialogsPort> inner_;
};

}  // namespace wendle::app
