#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Engine {

class GameObject;

// A named factory for a subtree of scene objects (a prefab). The builder fills a
// fresh root object, already named after the template: it adds components, sets
// their fields and creates children. Cheap to copy: copies share the name and builder.
class Template {
  public:
    using Builder = std::function<void(GameObject& root)>;

    Template() = default;
    Template(std::string name, Builder builder)
        : shared(std::make_shared<const Shared>(Shared{std::move(name), std::move(builder)})) {}

    const std::string& Name() const { return shared ? shared->name : NoName(); }
    // False for a default-constructed template (no builder).
    explicit operator bool() const { return shared && shared->builder; }
    void Build(GameObject& root) const { shared->builder(root); }
    // True for copies of one template.
    bool SameAs(const Template& other) const { return shared == other.shared; }

  private:
    struct Shared {
        std::string name;
        Builder builder;
    };
    static const std::string& NoName() {
        static const std::string none;
        return none;
    }

    std::shared_ptr<const Shared> shared;
};

}  // namespace Engine
