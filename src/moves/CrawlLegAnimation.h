#pragma once

#include "moves/LegAnimation.h"
#include "platform/Ref.h"

namespace Engine {
class GameObject;
}
namespace Game::Characters {
class Character;
}
namespace Game::Moves::Configuration {
class CrawlLegConfiguration;
}

namespace Game::Moves::Animations {

// A creature squeezing past a wall, which moves its body out of the way.
class CrawlLegAnimation final : public LegAnimation {
  public:
    CrawlLegAnimation(const Configuration::CrawlLegConfiguration& cfg,
                      Characters::Character& character, Engine::GameObject& wall);
    // A crawl dropped part-way (undo during the move) puts the wall's body back where it was.
    ~CrawlLegAnimation() override;

    void Apply(Slots::Slot& from, Slots::Slot& to, float progress,
               const Assets::SharedAssets& a) override;
    Core::LegType Type() const override;

  private:
    const Configuration::CrawlLegConfiguration& cfg;
    Engine::Ref<Characters::Character> character;
    Engine::Ref<Engine::GameObject> wall;
    bool started = false;
    bool ended = false;
    float wallRestY = 0.0f;
};

}  // namespace Game::Moves::Animations
