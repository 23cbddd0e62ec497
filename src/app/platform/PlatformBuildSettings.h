// What the build sets about the distributor and the customer-support service. None of it is
// ever logged.
#pragma once

#include <string_view>

#ifndef WENDLE_SUPPORT_DOMAIN
#define WENDLE_SUPPORT_DOMAIN ""
#endif
#ifndef WENDLE_SUPPORT_APP_ID
#define WENDLE_SUPPORT_APP_ID ""
#endif
#ifndef WENDLE_DISTRIBUTOR_CHANNELS
#define WENDLE_DISTRIBUTOR_CHANNELS ""
#endif
#ifndef WENDLE_DISTRIBUTOR_PREFIX
#define WENDLE_DISTRIBUTOR_PREFIX ""
#endif

namespace wendle::PlatformBuildSettings {

/// The support service's domain and the application id its vendor issued.
inline constexpr std::string_view SupportDomain = WENDLE_SUPPORT_DOMAIN;
inline constexpr std::string_view SupportAppId = WENDLE_SUPPORT_APP_ID;
/// The distributor's channel ids, comma-separated, and its channel-id prefix (empty: none).
inline constexpr std::string_view DistributorChannelIds = WENDLE_DISTRIBUTOR_CHANNELS;
inline constexpr std::string_view DistributorChannelPrefix = WENDLE_DISTRIBUTOR_PREFIX;

}  // namespace wendle::PlatformBuildSettings
