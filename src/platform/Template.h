#pragma once

#include <functional>
#include <string>
#include <utility>

namespace Engine {

class GameObject;

// A named factory for a subtree of scene objects (a prefab). The builder fills a
// fresh root object, already named after the template: it adds components, sets
// their fields and creates children. Cheap to copy.
class Template {
  public:
    using Builder = std::function<void(GameObject& root)>;

    Template() = default;
    Template(std::string name, Builder builder)
        : name(std::move(name)), builder(std::move(builder)) {}

    const std::string& Name() const { return name; }
    // False for a default-constructed template (no builder).
    explicit operator bool() const { return static_cast<bool>(builder); }
    void Build(GameObject& root) const { builder(root); }

  private:
    std::string name;
    Builder builder;
};

}  // namespace Engine
