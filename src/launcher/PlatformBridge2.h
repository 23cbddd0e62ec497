// The launcher's own link to the host application: analytics events, device and channel ids,
// the channel configuration and messages to the host.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/MonoSingleton.h"

namespace wendle {

/// Calls methods of the host's current activity by name. Made on first use on an object under
/// "Boot". The channel answers are cached for the process (global state).
class PlatformBridge2 : public MonoSingleton<PlatformBridge2>, public AutoCreateSingletonAttribute {
public:
    static constexpr std::string_view WebDeviceIdKey = "__Web_device_id__";  ///< local setting of web builds
    /// The characters a web device id is made of.
    static constexpr std::string_view WebDeviceIdAlphabet =
        "aAbBcCdDeEfFgGhHiIjJkKlLmMnNoOpPqQrRsStTuUvVwWxXyYzZ0123456789";

    /// The device identifier from "getImei", asked once. Throws HostCallError when the host fails.
    std::string GetDeviceID();
    /// The stored web device id, or a new one of 32 characters, saved at once.
    std::string _GetWebDeviceId();
    /// `length` characters drawn uniformly from the alphabet by the operating system's random source.
    [[nodiscard]] static std::string _RandomWebDeviceId(int length);

    /// The download channel id ("doGetDownloadChannelId", asked once): the first of exactly two
    /// comma-separated parts (the second is the advertising channel), else the whole answer;
    /// "tov" when the host fails or answers nothing.
    static std::string GetDownloadChannel();
    /// The download channel, cached on the bridge.
    std::string GetChannel();
    /// The advertising channel id; empty when the answer had none.
    static std::string ADChannel();
    /// The advertising channel id contains "nb".
    static bool TagNewBattle();

    /// Asks "doGetChannelConfig" once per process (empty text when it fails).
    static void GetChannelConfig();
    /// The channel configuration's top-level member `key` as text; `def` without it, or when the
    /// configuration does not parse as a JSON object.
    static std::string GetChannelConfig(std::string_view key, std::string_view def);

    /// Reports an analytics event: "addCustomEvent" with the name and the strings. Without a host
    /// nothing is reported; a host that refuses it fails no caller (one warning per event name).
    static void SetEvent(const std::string& eventName, const std::vector<std::string>& datas = {});
    /// The same with key/value pairs one after the other, each made text; an odd last item is dropped.
    template <class... A>
    static void SetEvent(const std::string& eventName, const A&... datas) {
        std::vector<std::string> texts;
        (texts.push_back(ToText(datas)), ...);
        if (texts.size() % 2 != 0) {
            texts.pop_back();
        }
        SetEvent(eventName, texts);
    }
    /// Passes a JSON text to the host ("sendMessage"); a host that fails throws HostCallError.
    static void SendPlatformMessage(const std::string& jsonMsg);

private:
    template <class T>
    static std::string ToText(const T& v) {
        if constexpr (std::is_same_v<T, bool>) {
            return v ? "True" : "False";
        } else if constexpr (std::is_arithmetic_v<T>) {
            return std::to_string(v);
        } else {
            return std::string(v);
        }
    }

    std::string _deviceId;
    std::string _channel;
};

}  // namespace wendle
