/*
 * Builds the animation that plays a crawl leg from this configuration, the character and the wall,
 * handing its ownership to the caller.
 */
#include "board/CrawlLegConfiguration.h"

#include "moves/CrawlLegAnimation.h"

namespace Game::Moves::Configuration {

std::unique_ptr<Animations::CrawlLegAnimation> CrawlLegConfiguration::Animate(
    Characters::Character& character, Engine::GameObject& wall) const {
    return std::make_unique<Animations::CrawlLegAnimation>(*this, character, wall);
}

}  // namespace Game::Moves::Configuration
