#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/Collider.h"
#include "platform/Component.h"
#include "platform/DestroyStrategy.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Ref.h"
#include "platform/Template.h"

namespace Engine {

class Camera;

// A scene load in progress; IsDone once the new scene has been built.
class SceneLoadOperation {
  public:
    bool IsDone() const { return done; }
    const std::string& SceneName() const { return sceneName; }

  private:
    friend class Scene;
    std::string sceneName;
    std::uint64_t requestedAtFrame = 0;
    bool done = false;
};

// Owns the root objects and runs the frame:
//   1. dispatch the queued input;
//   2. Start, then Update, on every active, enabled component in scene order
//      (depth first, creation order), over a snapshot taken at the start of the step;
//   3. the deferred (SAFE) destruction, then a pending scene load.
class Scene {
  public:
    using SceneBuilder = std::function<void(Scene& scene)>;

    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene that free functions (Engine::Instantiate without a parent,
    // Camera::Main) use: the first one made, or the last one made active.
    static Scene* Active();
    void MakeActive();

    // A new empty object under parent (nullptr: a root). Live at once.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // Builds the template's subtree under parent, keeping the template's local pose;
    // Awake runs on the whole subtree once it is complete.
    GameObject* Instantiate(const Template& source, GameObject* parent = nullptr);
    // As above, then places the new root at a world position and rotation.
    GameObject* Instantiate(const Template& source, GameObject* parent, const glm::vec3& position,
                            const glm::quat& rotation);

    // SAFE: marked now, removed at the end of the frame (Refs read non-empty until then).
    // IMMEDIATE: removed at once. Children go before their parent; OnDestroy runs on
    // each component just before it goes. nullptr and objects already removed are ignored.
    void Destroy(GameObject* object, DestroyStrategy strategy = DestroyStrategy::SAFE);
    void Destroy(Component* component, DestroyStrategy strategy = DestroyStrategy::SAFE);

    // One frame of dt seconds (before the time scale; capped at Application::MaximumDeltaTime).
    void Frame(float dt);

    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale; }
    // Of the frame running or last run.
    float DeltaTime() const { return deltaTime; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime; }
    // Scaled seconds since the scene object was made.
    double Time() const { return time; }
    // Frames completed so far; during a frame, its index from 0.
    std::uint64_t FrameCount() const { return frameCount; }

    std::size_t RootCount() const { return roots.size(); }
    GameObject* GetRoot(std::size_t index) const { return roots.at(index).get(); }
    std::vector<GameObject*> Roots() const;
    // An object by path from the roots ("Canvas/Menus/Main"), active or not; nullptr if none.
    GameObject* Find(const std::string& path) const;
    // The first active object with the tag, in scene order; nullptr if none.
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& root : roots) {
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> result;
        for (const auto& root : roots) {
            root->CollectComponentsInChildren(result, includeInactive);
        }
        return result;
    }

    // The active, enabled camera tagged "MainCamera"; else the first active, enabled camera.
    Camera* MainCamera() const;
    // The nearest collider hit along the ray.
    bool Raycast(const Ray& ray, RaycastHit& hit,
                 float maxDistance = std::numeric_limits<float>::infinity()) const;

    Input& GetInput() { return input; }
    const Input& GetInput() const { return input; }

    // Scenes by name. Loading destroys every root object that is not kept
    // (DontDestroyOnLoad) and runs the builder, as Instantiate does (Awake after the
    // whole scene exists). LoadScene outside a frame loads at once, inside a frame at
    // its end; LoadSceneAsync loads at the end of the next frame. Unknown names throw
    // std::invalid_argument.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    void LoadScene(const std::string& name);
    std::shared_ptr<const SceneLoadOperation> LoadSceneAsync(const std::string& name);
    // The name of the scene last loaded (empty before any load).
    const std::string& SceneName() const { return sceneName; }
    // Keeps an object across scene loads; an object below the root is moved to the root first.
    void DontDestroyOnLoad(GameObject* object);

    // Platform notifications, passed to every awake component in scene order.
    void NotifyApplicationPause(bool paused);
    void NotifyApplicationQuit();

    // Removes everything at once (children before parents), as at the end of the program.
    void Clear();

  private:
    friend class GameObject;
    friend class Component;

    struct PendingDestroy {
        Ref<GameObject> object;
        Ref<Component> component;
    };
    struct PendingLoad {
        std::string name;
        std::shared_ptr<SceneLoadOperation> operation;  // nullptr for LoadScene
        std::uint64_t requestedAtFrame = 0;
        bool requestedInFrame = false;
    };

    GameObject* NewObject(std::string name, GameObject* parent);
    GameObject* InstantiateAt(const Template& source, GameObject* parent, const glm::vec3* position,
                              const glm::quat* rotation);
    void OnComponentAttached(Component& component);
    void RegisterCamera(Camera& camera);
    // Whether a comes before b in scene order (depth first, creation order).
    static bool ComesBefore(const GameObject& a, const GameObject& b);
    void AwakeSubtree(GameObject& root);
    void CollectAwakeOrder(GameObject& object);
    void AwakeLeftovers();
    void DestroyTree(GameObject& object);
    void DestroyChildren(GameObject& object);
    static GameObject* FirstNotBeingDestroyed(const ObjectList& list);
    void DestroyComponentNow(Component& component);
    void Sweep();
    void PerformLoad(const std::string& name);
    void RunPendingLoads();
    void FlushGraveyard();
    void CollectSnapshot(GameObject& object, std::vector<Component*>& into) const;
    ObjectList& SiblingsOf(GameObject& object);
    const SceneBuilder& BuilderOf(const std::string& name) const;

    ObjectList roots;
    Input input;
    float timeScale = 1.0f;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    std::uint64_t frameCount = 0;
    bool inFrame = false;
    int buildDepth = 0;

    // Reused every frame so that the frame loop does not allocate.
    std::vector<Component*> snapshot;
    std::vector<PendingDestroy> pendingDestroys;
    // Components added to objects outside the subtree being built, awoken when it is done.
    std::vector<Ref<Component>> pendingAwakes;
    // The components of the subtrees being awoken, in scene order, innermost last; kept, so
    // that building a template allocates no list of its own.
    std::vector<Ref<Component>> awakeOrder;
    // Removed objects and components wait here until no call into them can still be
    // running: the start and end of a frame.
    std::vector<std::unique_ptr<GameObject>> graveyard;
    std::vector<std::unique_ptr<Component>> componentGraveyard;

    // Every camera added to an object of this scene, in the order added; removed ones read
    // empty and are dropped as more come.
    std::vector<Ref<Camera>> cameras;

    std::map<std::string, SceneBuilder> builders;
    std::string sceneName;
    std::vector<PendingLoad> pendingLoads;
};

// Free forms for code without a component at hand: the parent's scene, or the
// active scene when there is no parent (throws std::logic_error when there is none).
GameObject* Instantiate(const Template& source, GameObject* parent = nullptr);
GameObject* Instantiate(const Template& source, GameObject* parent, const glm::vec3& position,
                        const glm::quat& rotation);

}  // namespace Engine
