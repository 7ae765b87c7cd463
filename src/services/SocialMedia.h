// The maker's pages on the social networks: what each network's links look like, and the
// opener that sends the player there and hears when they come back.
#pragma once

#include <memory>
#include <string>

#include "foundation/Callback.h"

namespace Tolvik::Externals {

using Callback = Tolvik::Data::Events::Callback;

// One network's page. The app links open the page in the network's own app; browserUri is
// its web address.
struct SocialMediaData {
    std::string name;
    std::string androidAppId;
    std::string androidAppUri;
    std::string iosAppUri;
    std::string browserUri;

    std::string ToString() const { return name; }
    // A page the game can send the player to; the desktop opens the web address, so a
    // network without one is not shown and its reward cannot be earned.
    bool IsAvailable() const { return !browserUri.empty(); }
};

class SocialMedia {
  public:
    virtual ~SocialMedia() = default;
    virtual void Open(Callback successCallback) = 0;
    // The app was paused (true) or resumed (false).
    virtual void PauseChanged(bool paused) = 0;
    virtual void Tick(float time) = 0;
};

// Opens the page in the network's app when it is installed, otherwise the web address; the
// next resume of the game is the return, which calls the callback once.
class SocialMediaAndroid : public SocialMedia {
  public:
    enum class State { IDLE = 0, CLICKED = 1 };

    explicit SocialMediaAndroid(SocialMediaData media) : media(std::move(media)) {}

    void Open(Callback successCallback) override;
    void PauseChanged(bool paused) override;
    void Tick(float) override {}

    // Asks the platform; any doubt answers false (on the desktop it always does).
    static bool isAndroidAppInstalled(const std::string& appId);

    State GetState() const { return state; }
    const SocialMediaData& GetMedia() const { return media; }

  private:
    SocialMediaData media;
    Callback successCallback;
    State state = State::IDLE;
};

class SocialMediaFactory {
  public:
    static std::unique_ptr<SocialMedia> CreateSocialMedia(const SocialMediaData& media);
};

}  // namespace Tolvik::Externals
