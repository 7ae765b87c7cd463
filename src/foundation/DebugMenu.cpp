// The debug tree's nodes, and laying the debug menu out from its templates.
#include "foundation/DebugMenu.h"

#include <stdexcept>

#include "foundation/Hotkey.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/Transform.h"

namespace Tolvik::Debugging {

std::vector<const DebugNode*> DebugLeafNode::GetChildren() const {
    throw std::logic_error("Leaf nodes don't have children");
}

std::vector<const DebugNode*> DebugParentNode::GetChildren() const {
    std::vector<const DebugNode*> nodes;
    for (const DebugLeafNode& child : children) {
        // The pointers lead into the children vector itself and hold only until that vector
        // changes or the node goes away.
        nodes.push_back(&child);
    }
    return nodes;
}

std::vector<const DebugNode*> DebugRootNode::GetChildren() const {
    std::vector<const DebugNode*> nodes;
    for (const DebugParentNode& child : children) {
        nodes.push_back(&child);
    }
    return nodes;
}

namespace {

void Label(Engine::GameObject& object, const std::string& text) {
    if (auto* label = object.GetComponentInChildren<Engine::Text>(true)) {
        label->text = text;
    }
}

void Place(Engine::GameObject& object, float y) {
    if (auto* rect = object.GetComponent<Engine::RectTransform>()) {
        rect->anchoredPosition.y = y;
    }
}

}  // namespace

void DebugMenu::Awake() {
    // Without both templates no panel is made; SetShown then only records the flag, as its panel
    // lookup finds nothing.
    if (!headingTemplate || !textButtonTemplate) {
        return;
    }
    panel = Engine::Ref<Engine::GameObject>(gameObject()->CreateChild("Debug Panel"));
    // The panel gets a rectangle only if the menu's own object has one, and then fills it.
    if (gameObject()->GetComponent<Engine::RectTransform>() != nullptr) {
        panel->AddComponent<Engine::RectTransform>()->Stretch();
    }
    float y = 0.0f;
    for (const DebugParentNode& parent : tree.children) {
        Engine::GameObject& heading = *Instantiate(headingTemplate, panel.Get());
        Label(heading, parent.text);
        Place(heading, y);
        // Headings and buttons share one running column: with spacing 200 each row lies 120 below
        // the last, at 0, -120, -240 and so on.
        y -= spacing * 0.6f;
        for (const DebugLeafNode& leaf : parent.children) {
            Engine::GameObject& button = *Instantiate(textButtonTemplate, panel.Get());
            Label(button, leaf.text);
            Place(button, y);
            y -= spacing * 0.6f;
            if (auto* widget = button.GetComponent<Engine::Button>()) {
                // The listener holds a reference that it checks on each click, so a click after
                // the menu is gone does nothing. The leaf is held by plain address, so the tree's
                // vectors must not be resized or replaced once the buttons exist.
                widget->onClick.Add([self = Self<DebugMenu>(), node = &leaf] {
                    if (DebugMenu* menu = self.Get()) {
                        menu->Act(*node);
                    }
                });
            }
            if (leaf.quickKey != Engine::KeyCode::NONE) {
                // The key handler sits on the button's own object, beside the click listener, and
                // exists only for leaves that name a key.
                button.AddComponent<Hotkey>()->key = leaf.quickKey;
            }
        }
    }
    // Runs last because the new panel would otherwise stay visible while shown is false.
    SetShown(false);
}

void DebugMenu::SetShown(bool value) {
    shown = value;
    if (Engine::GameObject* object = panel.Get()) {
        // Scaled to zero rather than deactivated, which leaves the objects under the panel active.
        object->transform().SetLocalScale(glm::vec3(shown ? 1.0f : 0.0f));
    }
}

void DebugMenu::Update(float) {
    if (toggleSymbolKey != Engine::KeyCode::NONE && GetInput().GetKeyDown(toggleSymbolKey)) {
        SetShown(!shown);
    }
}

}  // namespace Tolvik::Debugging
