/*
 * Drives one crawl leg from a progress value: the character slides between two cells while its y
 * scale follows a curve, and the wall's body moves vertically along another. Apply stores the
 * body's height on its first call, and the destructor uses it if the leg is dropped before the
 * end.
 */
#include "moves/CrawlLegAnimation.h"

#include "board/Character.h"
#include "board/CrawlLegConfiguration.h"
#include "board/Slot.h"
#include "platform/GameObject.h"

namespace Game::Moves::Animations {

CrawlLegAnimation::CrawlLegAnimation(const Configuration::CrawlLegConfiguration& cfg,
                                     Characters::Character& character, Engine::GameObject& wall)
    : cfg(cfg), character(&character), wall(&wall) {}

CrawlLegAnimation::~CrawlLegAnimation() {
    // Before the first Apply wallRestY holds no measured height, and a crawl that reached progress
    // 1 leaves the body where the curve put it, so both cases skip the reset.
    if (Engine::GameObject* body = wall.Get(); body != nullptr && started && !ended) {
        glm::vec3 position = body->transform().LocalPosition();
        position.y = wallRestY;
        body->transform().SetLocalPosition(position);
    }
}

Core::LegType CrawlLegAnimation::Type() const {
    return cfg.type;
}

void CrawlLegAnimation::Apply(Slots::Slot& from, Slots::Slot& to, float progress,
                              const Assets::SharedAssets&) {
    if (Characters::Character* target = character.Get()) {
        Engine::Transform& transform = target->transform();
        const float f = cfg.translationXz.Evaluate(progress);
        glm::vec3 position = transform.Position();
        // Slot coordinates serve directly as world x and z. From x 2 to x 3 with f at 0.25 this
        // gives 2.25; y keeps its present value.
        position.x = static_cast<float>(from.x) + static_cast<float>(to.x - from.x) * f;
        position.z = static_cast<float>(from.z) + static_cast<float>(to.z - from.z) * f;
        transform.SetPosition(position);
        glm::vec3 scale = transform.LocalScale();
        scale.y = cfg.scaleY.Evaluate(progress);
        transform.SetLocalScale(scale);
    }
    if (Engine::GameObject* body = wall.Get()) {
        glm::vec3 position = body->transform().LocalPosition();
        if (!started) {
            // Read before the first write below; on later frames the height is already the
            // animated one.
            wallRestY = position.y;
            started = true;
        }
        ended = progress >= 1.0f;
        // The curve gives the local height itself, not an offset from wallRestY.
        position.y = cfg.wallTranslationY.Evaluate(progress);
        body->transform().SetLocalPosition(position);
    }
}

}  // namespace Game::Moves::Animations

namespace Game::Moves::Configuration {

// Defined with the animation it makes; the record itself lives in board/.
std::unique_ptr<Animations::CrawlLegAnimation> CrawlLegConfiguration::Animate(
    Characters::Character& character, Engine::GameObject& wall) const {
    // The animation keeps a reference to this configuration, so the configuration must outlive it.
    return std::make_unique<Animations::CrawlLegAnimation>(*this, character, wall);
}

}  // namespace Game::Moves::Configuration
