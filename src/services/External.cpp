// The ways out of the game and the return from them.
#include "services/External.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Services.h"

namespace Tolvik::Externals {

// Must run before Update, OnApplicationPause or Rate, which use these objects without a null
// check.
void External::Awake() {
    rateGame = std::make_unique<RateGame>(androidId, iosId);
    for (std::size_t i = 0; i < SOCIAL_MEDIA_COUNT; ++i) {
        allSocialMedia[i] = SocialMediaFactory::CreateSocialMedia(socialMediaData[i]);
    }
}

void External::Update(float dt) {
    for (auto& media : allSocialMedia) {
        media->Tick(dt);
    }
}

void External::OnApplicationPause(bool paused) {
    // Both directions are passed on, the pause and the resume, and to every opener; each decides
    // for itself whether the change concerns it.
    rateGame->PauseChanged(paused);
    for (auto& media : allSocialMedia) {
        media->PauseChanged(paused);
    }
}

void External::OpenWebsite() {
    OpenLink(websiteUrl);
}

void External::OpenPrivacyPolicy() {
    OpenLink(privacyPolicyUrl);
}

void External::Rate(Callback successCallback) {
    rateGame->Rate(std::move(successCallback));
}

void External::OpenSocialMedia(std::size_t socialMedia, Callback successCallback) {
    GetSocialMedia(socialMedia).Open(std::move(successCallback));
}

bool External::IsSocialMediaAvailable(std::size_t socialMedia) const {
    // The range test comes first, so index 3 answers false instead of reading past the array. This
    // looks at the editor data, not the openers, so it also works before Awake.
    return socialMedia < SOCIAL_MEDIA_COUNT && socialMediaData[socialMedia].IsAvailable();
}

bool External::AnySocialMediaAvailable() const {
    return std::any_of(socialMediaData.begin(), socialMediaData.end(),
                       [](const SocialMediaData& media) { return media.IsAvailable(); });
}

SocialMedia& External::GetSocialMedia(std::size_t socialMedia) {
    // The null test catches a call made before Awake, which then throws like a bad index.
    if (socialMedia >= SOCIAL_MEDIA_COUNT || !allSocialMedia[socialMedia]) {
        throw std::out_of_range("No social media: " + std::to_string(socialMedia));
    }
    return *allSocialMedia[socialMedia];
}

// Takes no callback, so nothing here is notified when the player returns from these pages. The
// services must hold a link opener by now.
void External::OpenLink(const std::string& url) {
    Engine::Services::Current().linkOpener->Open(url);
}

}  // namespace Tolvik::Externals
