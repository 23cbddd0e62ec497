// The promotion's daily pop-up: links to the outside page of local activity 3360.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/framework/SingleInstanceUI.h"

namespace wendle {

/// The hall's promotion face. It marks the day on creation; its skip button closes it and opens the page named by
/// the `url` of local activity 3360 in the device's browser. Only web addresses (http, https) are opened: the
/// address comes from config data, and another scheme could start an application or run script.
class UIFaceQuib final : public SingleInstanceUI<UIFaceQuib> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Quib/UIFaceQuib";  ///< layout
    static constexpr int32_t kLocalActivity = 3360;  ///< the local activity row whose extra data names the page

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }

    /// "btnClose": destroys the face.
    void OnClickClose() { Dispose(); }  ///< `_OnClickClose`
    /// "btnSkip": destroys the face, then opens the configured page when it has a web address; the hall's
    /// pop-ups go on.
    void OnClickSkip();  ///< `_OnClickSkip`

    /// The address may be opened in a browser: it begins with "http://" or "https://" (any case).
    [[nodiscard]] static bool IsWebAddress(std::string_view url);

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    /// Binds the buttons, marks `Quib` for today and sets `Instance`.
    void Awake() override;
};

}  // namespace wendle
