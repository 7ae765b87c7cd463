// The game's ways out: the rating page, the maker's social pages, the website and the privacy
// policy, and the return from them that the menus count as rated or visited.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/Component.h"
#include "services/RateGame.h"
#include "services/SocialMedia.h"

namespace Tolvik::Externals {

// Opening a link sends the player out of the game, which the platform reports as a pause;
// coming back is a resume, which each pending opener counts as success. The social networks are
// addressed by index into ALL_SOCIAL_MEDIA.
class External : public Engine::Component {
  public:
    static constexpr std::size_t FACEBOOK = 0;
    static constexpr std::size_t INSTAGRAM = 1;
    static constexpr std::size_t TWITTER = 2;
    static constexpr std::size_t SOCIAL_MEDIA_COUNT = 3;

    // Editor data. androidId is the store id (the AppStream id on the desktop).
    std::string androidId;
    std::string iosId;
    std::string websiteUrl;
    std::string privacyPolicyUrl;
    // The pages of the networks, in the order Facebook, Instagram, Twitter.
    std::array<SocialMediaData, SOCIAL_MEDIA_COUNT> socialMediaData;

    // Makes the rating link and the network openers.
    void Awake() override;
    void Update(float dt) override;
    void OnApplicationPause(bool paused) override;

    void OpenWebsite();
    void OpenPrivacyPolicy();
    void Rate(Callback successCallback);
    void OpenSocialMedia(std::size_t socialMedia, Callback successCallback);
    // Whether the network has a page to open; the menus show only those.
    bool IsSocialMediaAvailable(std::size_t socialMedia) const;
    bool AnySocialMediaAvailable() const;

    RateGame& GetRateGame() { return *rateGame; }
    SocialMedia& GetSocialMedia(std::size_t socialMedia);

  private:
    static void OpenLink(const std::string& url);

    std::unique_ptr<RateGame> rateGame;
    std::array<std::unique_ptr<SocialMedia>, SOCIAL_MEDIA_COUNT> allSocialMedia;
};

}  // namespace Tolvik::Externals
