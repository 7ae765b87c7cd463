// Centres a row of widgets on their combined width: an icon beside a text that changes
// with the language stays centred as a group.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace Engine {
class Graphic;
class GameObject;
}  // namespace Engine

namespace Tolvik::UI::Positioning {

// A widget's horizontal extent comes from its local x position p (the pivot's place plus
// its pose): a text spans its preferred width from p by its alignment, anything else its
// rectangle's width times its x scale, centred on p. Centring moves the children's anchored
// positions.
class CenterChildren : public Engine::Component {
  public:
    std::vector<Engine::Ref<Engine::Graphic>> children;

    void Update(float dt) override;
    void Center();
    bool IsCentered() const { return centered; }

    static float GetLeft(const Engine::Graphic& widget);
    static float GetRight(const Engine::Graphic& widget);
    static float GetExtreme(const Engine::Graphic& widget, float textLeftMultiplier,
                            float textRightMultiplier, float centerMultiplier);
    // Centres every active group on the object and its ancestors, after a text in it changed.
    static void RefreshAncestors(Engine::GameObject& object);

  private:
    bool centered = false;
};

}  // namespace Tolvik::UI::Positioning
