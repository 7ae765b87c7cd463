// The social networks' openers: the app link or the web address, and the return signal.
#include "services/SocialMedia.h"

#include "platform/Services.h"

namespace Tolvik::Externals {

void SocialMediaAndroid::Open(Callback callback) {
    successCallback = std::move(callback);
    state = State::CLICKED;
    const std::string& link =
        isAndroidAppInstalled(media.androidAppId) ? media.androidAppUri : media.browserUri;
    // A link that cannot be opened leaves the opener waiting for the next resume all the same.
    Engine::Services::Current().linkOpener->Open(link);
}

void SocialMediaAndroid::PauseChanged(bool paused) {
    if (paused || state != State::CLICKED) {
        return;
    }
    Callback callback = std::move(successCallback);
    successCallback = nullptr;
    state = State::IDLE;
    if (callback) {
        callback();
    }
}

bool SocialMediaAndroid::isAndroidAppInstalled(const std::string& appId) {
    try {
        const auto& apps = Engine::Services::Current().installedApps;
        return apps != nullptr && !appId.empty() && apps->IsInstalled(appId);
    } catch (...) {
        return false;
    }
}

std::unique_ptr<SocialMedia> SocialMediaFactory::CreateSocialMedia(const SocialMediaData& media) {
    return std::make_unique<SocialMediaAndroid>(media);
}

}  // namespace Tolvik::Externals
