// The developer's debug menu: a tree of headings and actions with quick keys, drawn from
// templates over the game when BURROW_DEBUG=1 is set.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/Ref.h"
#include "platform/Template.h"

namespace Engine {
class GameObject;
}

namespace Tolvik::Debugging {

class DebugNode {
  public:
    virtual ~DebugNode() = default;
    std::string text;
    virtual std::vector<const DebugNode*> GetChildren() const = 0;
};

// An action: its identifier names what it does, its inputs are fixed arguments.
class DebugLeafNode : public DebugNode {
  public:
    std::string identifier;
    std::vector<std::string> inputs;
    Engine::KeyCode quickKey = Engine::KeyCode::NONE;

    // Throws std::logic_error "Leaf nodes don't have children".
    std::vector<const DebugNode*> GetChildren() const override;
};

class DebugParentNode : public DebugNode {
  public:
    std::vector<DebugLeafNode> children;
    std::vector<const DebugNode*> GetChildren() const override;
};

class DebugRootNode : public DebugNode {
  public:
    std::vector<DebugParentNode> children;
    std::vector<const DebugNode*> GetChildren() const override;
};

// Lays the tree out from its templates under its own object, a heading per parent and a button
// per leaf, spacing apart; the toggle key shows and hides it (by scale, so the quick keys keep
// working while it is hidden). What a leaf does is the game's kind's business.
class DebugMenu : public Engine::Component {
  public:
    float spacing = 200.0f;
    Engine::KeyCode toggleSymbolKey = Engine::KeyCode::F1;
    Engine::Template openButtonTemplate;
    Engine::Template headingTemplate;
    Engine::Template textButtonTemplate;
    Engine::Template digitButtonTemplate;
    DebugRootNode tree;

    void Awake() override;
    void Update(float dt) override;

    bool IsShown() const { return shown; }
    void SetShown(bool value);
    // A leaf's button, or its quick key, was pressed.
    virtual void Act(const DebugLeafNode& leaf) = 0;

  protected:
    // The object the headings and buttons go under.
    Engine::Ref<Engine::GameObject> panel;

  private:
    bool shown = false;
};

}  // namespace Tolvik::Debugging
