/*
 * Owns the tree of game objects and drives its life: building, waking, per-frame updates, removal
 * and the switch from one scene to another. While a builder runs, buildDepth is above zero and new
 * components are queued; they wake once the outermost build is complete. Removal runs in two
 * stages: objects are first cut from the tree and marked dead, then parked in a graveyard that is
 * freed when no frame loop can still point at them. Frame ties this together in a fixed order:
 * input, Start, Update, queued removals, queued loads, freeing.
 */
#include "platform/Scene.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "platform/Application.h"
#include "platform/Camera.h"

namespace Engine {

namespace {

// Not owned: the first scene constructed takes the slot, MakeActive replaces it, and the
// destructor empties it if it still points at the scene going away.
Scene* activeScene = nullptr;

// Keeps a counter raised for the length of a scope, even when a callback throws.
class DepthGuard {
  public:
    explicit DepthGuard(int& depth) : depth(depth) { ++depth; }
    ~DepthGuard() { --depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

  private:
    int& depth;
};

// Leaving the scope sets the flag to false instead of restoring its earlier value, so two guards
// on one flag must not nest. Frame throws on re-entry before it creates one.
class FlagGuard {
  public:
    explicit FlagGuard(bool& flag) : flag(flag) { flag = true; }
    ~FlagGuard() { flag = false; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

  private:
    bool& flag;
};

}  // namespace

Scene::Scene() : input(*this) {
    if (activeScene == nullptr) {
        activeScene = this;
    }
}

Scene::~Scene() {
    // Runs before the active pointer is dropped, so OnDestroy callbacks of an active scene still
    // find it through Active().
    Clear();
    if (activeScene == this) {
        activeScene = nullptr;
    }
}

Scene* Scene::Active() {
    return activeScene;
}

void Scene::MakeActive() {
    activeScene = this;
}

GameObject* Scene::NewObject(std::string name, GameObject* parent) {
    // A parent from another scene would put the object in a list this scene does not manage, and a
    // removed parent is only waiting in the graveyard to be freed.
    if (parent != nullptr && (&parent->GetScene() != this || !parent->LifeBlock()->alive)) {
        throw std::invalid_argument("Not a live object of this scene: " + parent->Name());
    }
    std::unique_ptr<GameObject> object(new GameObject(*this, std::move(name)));
    GameObject* raw = object.get();
    raw->parent = parent;
    // A child made under an inactive parent starts out inactive in the hierarchy.
    raw->activeInHierarchy = parent == nullptr || parent->ActiveInHierarchy();
    (parent != nullptr ? parent->children : roots).push_back(std::move(object));
    return raw;
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    return NewObject(std::move(name), parent);
}

GameObject* Scene::Instantiate(const Template& source, GameObject* parent) {
    return InstantiateAt(source, parent, nullptr, nullptr);
}

GameObject* Scene::Instantiate(const Template& source, GameObject* parent,
                               const glm::vec3& position, const glm::quat& rotation) {
    return InstantiateAt(source, parent, &position, &rotation);
}

// A null position or rotation keeps what the builder set. When called from inside another build,
// nothing wakes here; that is left to the outermost call.
GameObject* Scene::InstantiateAt(const Template& source, GameObject* parent,
                                 const glm::vec3* position, const glm::quat* rotation) {
    if (!source) {
        throw std::invalid_argument("Template without a builder: " + source.Name());
    }
    GameObject* root = NewObject(source.Name(), parent);
    // The builder may remove the root it is given. The handle shows that afterwards, which the raw
    // pointer cannot.
    Ref<GameObject> rootRef(root);
    std::exception_ptr failure;
    {
        // The inner scope lowers buildDepth before the checks below, so the outermost call sees
        // zero and does the waking.
        DepthGuard building(buildDepth);
        try {
            source.Build(*root);
        } catch (...) {
            if (rootRef) {
                // Components that have not woken yet are dropped without an OnDestroy call.
                DestroyTree(*root);
            }
            failure = std::current_exception();
        }
    }
    if (failure) {
        // What the builder added to live objects outside its subtree stays, so it wakes.
        if (buildDepth == 0) {
            AwakeLeftovers();
        }
        std::rethrow_exception(failure);
    }
    if (!rootRef) {
        throw std::logic_error("Template removed its own root: " + source.Name());
    }
    // The pose is applied before waking, so Awake already sees the object in its final place.
    if (position != nullptr) {
        root->transform().SetPosition(*position);
    }
    if (rotation != nullptr) {
        root->transform().SetRotation(*rotation);
    }
    if (buildDepth == 0) {
        // The new subtree wakes in tree order first; the queue then covers components the builder
        // attached elsewhere, and skips those already woken here.
        AwakeSubtree(*root);
        AwakeLeftovers();
    }
    return root;
}

void Scene::OnComponentAttached(Component& component) {
    if (buildDepth > 0) {
        pendingAwakes.emplace_back(&component);
        return;
    }
    // Set before the call, so a waking pass started from inside Awake does not wake the same
    // component again.
    component.awoken = true;
    component.Awake();
}

void Scene::AwakeSubtree(GameObject& root) {
    // The order of this subtree sits on top of the shared list, above any subtree whose Awake
    // built this one; it is walked by index, since nested builds append to the list.
    const std::size_t begin = awakeOrder.size();
    // The destructor cuts the list back to its old length even when an Awake throws, so an outer
    // walk finds its own entries unchanged.
    struct Truncate {
        std::vector<Ref<Component>>& list;
        std::size_t size;
        ~Truncate() { list.resize(size); }
    } truncate{awakeOrder, begin};
    CollectAwakeOrder(root);
    const std::size_t end = awakeOrder.size();
    // If this subtree fills entries 0 to 4 and an Awake builds one with 3 components, those take 5
    // to 7 and are cut off again before this loop goes on to its next entry.
    for (std::size_t i = begin; i < end; ++i) {
        // The pointer is taken out of the list before the call, because Awake may grow the list
        // and move its storage. It is null if an earlier Awake removed the component.
        Component* component = awakeOrder[i].Get();
        if (component != nullptr && !component->awoken) {
            component->awoken = true;
            component->Awake();
        }
    }
}

// An object's own components come before those of its children, so parents wake first.
void Scene::CollectAwakeOrder(GameObject& object) {
    for (const auto& component : object.components) {
        awakeOrder.emplace_back(component.get());
    }
    for (const auto& child : object.children) {
        CollectAwakeOrder(*child);
    }
}

void Scene::AwakeLeftovers() {
    // Awake can add components or build more templates, which may append here.
    for (std::size_t i = 0; i < pendingAwakes.size(); ++i) {
        Component* component = pendingAwakes[i].Get();
        if (component != nullptr && !component->awoken) {
            component->awoken = true;
            component->Awake();
        }
    }
    pendingAwakes.clear();
}

// The pointers are raw, so the caller must keep the components allocated while using them or turn
// them into handles before running callbacks.
void Scene::CollectSnapshot(GameObject& object, std::vector<Component*>& into) const {
    for (const auto& component : object.components) {
        into.push_back(component.get());
    }
    for (const auto& child : object.children) {
        CollectSnapshot(*child, into);
    }
}

ObjectList& Scene::SiblingsOf(GameObject& object) {
    return object.parent != nullptr ? object.parent->children : roots;
}

// Removing nothing, a dead object or one already on its way out has no effect, so repeated calls
// are harmless.
void Scene::Destroy(GameObject* object, DestroyStrategy strategy) {
    if (object == nullptr || !object->life->alive || object->beingDestroyed) {
        return;
    }
    if (object->scene != this) {
        // The queue and the graveyard belong to the scene that owns the object, so the request is
        // passed on to it.
        object->scene->Destroy(object, strategy);
        return;
    }
    if (strategy == DestroyStrategy::IMMEDIATE) {
        DestroyTree(*object);
        return;
    }
    // The mark keeps a second request in the same frame from queueing the object twice. Until
    // Sweep runs, the object stays alive and in the tree.
    if (!object->markedForDestruction) {
        object->markedForDestruction = true;
        // Each entry fills one of its two handles, the object or the component, and Sweep acts on
        // the one that still reads as alive.
        pendingDestroys.push_back({Ref<GameObject>(object), {}});
    }
}

void Scene::Destroy(Component* component, DestroyStrategy strategy) {
    if (component == nullptr || !component->life->alive) {
        return;
    }
    if (component->scene != this) {
        component->scene->Destroy(component, strategy);
        return;
    }
    if (strategy == DestroyStrategy::IMMEDIATE) {
        DestroyComponentNow(*component);
        return;
    }
    if (!component->markedForDestruction) {
        component->markedForDestruction = true;
        pendingDestroys.push_back({{}, Ref<Component>(component)});
    }
}

// Takes an object and everything below it out of the scene, children before parents. Handles still
// reach the object during its own OnDestroy and read empty once its life flag is cleared.
void Scene::DestroyTree(GameObject& object) {
    if (!object.life->alive || object.beingDestroyed) {
        return;
    }
    // Blocks re-entry: a Destroy of this object from one of the callbacks below returns at once.
    object.beingDestroyed = true;
    // Children first; OnDestroy may remove siblings or add children, so look again each time.
    DestroyChildren(object);
    // While the object is being destroyed, DestroyComponentNow leaves its components alone, so it
    // cannot shrink this list under the index.
    for (std::size_t i = 0; i < object.components.size(); ++i) {
        Component& component = *object.components[i];
        // OnDestroy pairs with Awake: a component that never woke is not told that it goes.
        if (component.awoken && component.life->alive) {
            // Cleared first so that a removal from inside OnDestroy does not call it again.
            component.awoken = false;
            component.OnDestroy();
        }
    }
    // Children that arrived during this object's own OnDestroy go with it too.
    DestroyChildren(object);
    for (const auto& component : object.components) {
        component->life->alive = false;
    }
    object.life->alive = false;

    // The position is looked up only now, since the callbacks above may have added or removed
    // siblings.
    auto& siblings = SiblingsOf(object);
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [&object](const auto& p) { return p.get() == &object; });
    // The object is parked, not freed, because callers further up the stack and the frame's
    // snapshot may still hold raw pointers into it.
    graveyard.push_back(std::move(*it));
    siblings.erase(it);
}

GameObject* Scene::FirstNotBeingDestroyed(const ObjectList& list) {
    // Objects whose removal is already under way further up the call stack finish there.
    for (const auto& object : list) {
        if (!object->beingDestroyed) {
            return object.get();
        }
    }
    return nullptr;
}

void Scene::DestroyChildren(GameObject& object) {
    // The search restarts from the front after each removal, because callbacks may have changed
    // the list. It ends because DestroyTree marks each child it takes.
    while (GameObject* child = FirstNotBeingDestroyed(object.children)) {
        DestroyTree(*child);
    }
}

void Scene::DestroyComponentNow(Component& component) {
    // A component of an object on its way out goes with the object.
    if (!component.life->alive || component.owner->beingDestroyed) {
        return;
    }
    if (component.awoken) {
        // Cleared first so that a removal from inside OnDestroy does not call it again.
        component.awoken = false;
        component.OnDestroy();
        // The callback may have removed this component again or begun removing its owner. Going on
        // would take it out of the list a second time.
        if (!component.life->alive || component.owner->beingDestroyed) {
            return;
        }
    }
    component.life->alive = false;
    auto& list = component.owner->components;
    auto it = std::find_if(list.begin(), list.end(),
                           [&component](const auto& p) { return p.get() == &component; });
    if (it != list.end()) {
        componentGraveyard.push_back(std::move(*it));
        list.erase(it);
    }
}

void Scene::Sweep() {
    // OnDestroy may mark more objects; they go in the same sweep.
    for (std::size_t i = 0; i < pendingDestroys.size(); ++i) {
        // Copied out of the queue, since OnDestroy may append to it and move its storage. An entry
        // whose target was removed at once in the meantime reads empty and is skipped.
        PendingDestroy pending = pendingDestroys[i];
        if (GameObject* object = pending.object.Get()) {
            DestroyTree(*object);
        } else if (Component* component = pending.component.Get()) {
            DestroyComponentNow(*component);
        }
    }
    pendingDestroys.clear();
}

void Scene::FlushGraveyard() {
    // Freeing runs destructors, which may in turn remove more; loop until quiet.
    while (!graveyard.empty() || !componentGraveyard.empty()) {
        // The lists are moved to locals first, so destructors that remove more objects fill fresh
        // lists and not the ones being freed. The locals are freed at the end of each pass, and
        // the loop condition then looks for newcomers.
        std::vector<std::unique_ptr<GameObject>> objects = std::move(graveyard);
        std::vector<std::unique_ptr<Component>> components = std::move(componentGraveyard);
        graveyard.clear();
        componentGraveyard.clear();
    }
}

void Scene::Frame(float dt) {
    // A nested frame would clear and refill the snapshot that the outer one is still walking.
    if (inFrame) {
        throw std::logic_error("Frame called during a frame: " + std::to_string(frameCount));
    }
    // Frees what was removed between frames, before new pointers are collected.
    FlushGraveyard();
    FlagGuard running(inFrame);

    const float cap = Application::MaximumDeltaTime();
    // With a cap of 0.1, a dt of 0.5 becomes 0.1, and a timeScale of 0.5 makes deltaTime 0.05. The
    // unscaled time is capped too; a cap of zero or less switches the limit off.
    if (cap > 0.0f && dt > cap) {
        dt = cap;
    }
    unscaledDeltaTime = dt;
    deltaTime = dt * timeScale;

    input.Dispatch();

    // Taken after input, so objects created by input handlers take part in this frame. Those
    // created during Start or Update wait for the next one.
    snapshot.clear();
    for (const auto& root : roots) {
        CollectSnapshot(*root, snapshot);
    }
    // Components removed at once during the loop stay allocated until the frame ends,
    // so the snapshot's pointers stay valid; their handles say whether they still count.
    for (Component* component : snapshot) {
        // Starts have a pass of their own, so they all come before the first Update of the frame.
        // A component enabled by a later component's Start has missed its turn and starts next
        // frame.
        if (component->life->alive && component->awoken && !component->started &&
            component->IsActiveAndEnabled()) {
            component->started = true;
            component->Start();
        }
    }
    for (Component* component : snapshot) {
        if (component->life->alive && component->started && component->IsActiveAndEnabled()) {
            component->Update(deltaTime);
        }
    }
    // Advanced after the updates, so during Update the scene's time does not yet include this
    // frame's step.
    time += deltaTime;

    Sweep();
    // Must come before frameCount goes up, because the check for due loads compares against this
    // frame's index.
    RunPendingLoads();
    ++frameCount;
    // Emptied before the graveyard is freed, so no dangling pointers remain in it.
    snapshot.clear();
    FlushGraveyard();
}

std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> result;
    result.reserve(roots.size());
    for (const auto& root : roots) {
        result.push_back(root.get());
    }
    return result;
}

// For "Menu/Panel/Title" the root "Menu" is picked and asked for "Panel/Title". Only the first
// root with a matching name is searched, even if a later one of the same name holds the rest of
// the path.
GameObject* Scene::Find(const std::string& path) const {
    const std::size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    for (const auto& root : roots) {
        if (root->Name() == first) {
            return slash == std::string::npos ? root.get() : root->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

namespace {

// Depth first, parents before children. An inactive object hides its whole subtree from the
// search.
GameObject* FindTagged(GameObject& object, const std::string& tag) {
    if (!object.ActiveInHierarchy()) {
        return nullptr;
    }
    if (object.CompareTag(tag)) {
        return &object;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (GameObject* found = FindTagged(*object.GetChild(i), tag)) {
            return found;
        }
    }
    return nullptr;
}

void CollectTagged(GameObject& object, const std::string& tag, std::vector<GameObject*>& into) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    if (object.CompareTag(tag)) {
        into.push_back(&object);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        CollectTagged(*object.GetChild(i), tag, into);
    }
}

}  // namespace

GameObject* Scene::FindWithTag(const std::string& tag) const {
    for (const auto& root : roots) {
        if (GameObject* found = FindTagged(*root, tag)) {
            return found;
        }
    }
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> result;
    for (const auto& root : roots) {
        CollectTagged(*root, tag, result);
    }
    return result;
}

void Scene::RegisterCamera(Camera& camera) {
    // Handles of removed cameras are dropped here, on the next registration; until then MainCamera
    // skips them.
    std::erase_if(cameras, [](const Ref<Camera>& ref) { return !ref; });
    cameras.emplace_back(&camera);
}

// Compares the paths from the root. For A/B/C and A/D the shared part is A, and whichever of B and
// D comes first among A's children decides. An object does not come before itself.
bool Scene::ComesBefore(const GameObject& a, const GameObject& b) {
    const auto chain = [](const GameObject& object) {
        std::vector<const GameObject*> path;
        for (const GameObject* at = &object; at != nullptr; at = at->parent) {
            path.push_back(at);
        }
        std::reverse(path.begin(), path.end());
        return path;
    };
    const std::vector<const GameObject*> pathA = chain(a);
    const std::vector<const GameObject*> pathB = chain(b);
    std::size_t depth = 0;
    while (depth < pathA.size() && depth < pathB.size() && pathA[depth] == pathB[depth]) {
        ++depth;
    }
    if (depth == pathA.size() || depth == pathB.size()) {
        return pathA.size() < pathB.size();  // an ancestor comes before its descendants
    }
    // With no shared ancestor the two paths start at different roots, so the scene's root list
    // gives the order.
    const GameObject* parent = depth > 0 ? pathA[depth - 1] : nullptr;
    const auto& siblings = parent != nullptr ? parent->children : a.scene->roots;
    for (const auto& sibling : siblings) {
        if (sibling.get() == pathA[depth]) {
            return true;
        }
        if (sibling.get() == pathB[depth]) {
            return false;
        }
    }
    return false;
}

Camera* Scene::MainCamera() const {
    // The first in scene order among the active, enabled cameras, a tagged one before others.
    Camera* tagged = nullptr;
    Camera* first = nullptr;
    for (const Ref<Camera>& ref : cameras) {
        Camera* camera = ref.Get();
        if (camera == nullptr || !camera->enabled || !camera->gameObject()->ActiveInHierarchy()) {
            continue;
        }
        // A reference to one of the two candidates, so the same comparison updates the right one.
        // Registration order does not matter, only the place in the tree.
        Camera*& best = camera->CompareTag(Camera::MAIN_CAMERA_TAG) ? tagged : first;
        if (best == nullptr || ComesBefore(*camera->gameObject(), *best->gameObject())) {
            best = camera;
        }
    }
    return tagged != nullptr ? tagged : first;
}

bool Scene::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    bool found = false;
    float nearest = maxDistance;
    for (Collider* collider : FindObjectsOfType<Collider>()) {
        RaycastHit candidate;
        // The best distance so far is handed on as the new limit. Among equal distances the first
        // collider found wins, and hit is written only when something was struck.
        if (collider->enabled && collider->Raycast(ray, nearest, candidate) &&
            (!found || candidate.distance < nearest)) {
            found = true;
            nearest = candidate.distance;
            hit = candidate;
        }
    }
    return found;
}

void Scene::RegisterScene(const std::string& name, SceneBuilder builder) {
    builders[name] = std::move(builder);
}

bool Scene::HasScene(const std::string& name) const {
    return builders.count(name) != 0;
}

const Scene::SceneBuilder& Scene::BuilderOf(const std::string& name) const {
    auto it = builders.find(name);
    if (it == builders.end()) {
        throw std::invalid_argument("Unknown scene: " + name);
    }
    return it->second;
}

void Scene::LoadScene(const std::string& name) {
    // Called for its exception: an unknown name fails at the request, not later at the end of the
    // frame.
    BuilderOf(name);
    if (!inFrame) {
        PerformLoad(name);
        return;
    }
    // At the end of this frame (index frameCount), so in a load step already due.
    pendingLoads.push_back({name, nullptr, frameCount, false});
}

std::shared_ptr<const SceneLoadOperation> Scene::LoadSceneAsync(const std::string& name) {
    BuilderOf(name);
    auto operation = std::make_shared<SceneLoadOperation>();
    // The operation is shared between the queue and the caller, who gets a const view;
    // RunPendingLoads marks it done.
    operation->sceneName = name;
    operation->requestedAtFrame = frameCount;
    pendingLoads.push_back({name, operation, frameCount, inFrame});
    return operation;
}

void Scene::RunPendingLoads() {
    // A load asked for during a frame waits for the end of the next one; LoadScene
    // during a frame, and asynchronous loads asked for between frames, run now.
    std::vector<PendingLoad> due;
    std::vector<PendingLoad> waiting;
    for (PendingLoad& load : pendingLoads) {
        // An asynchronous load asked for in frame 7 is not due at its end, since 7 > 7 is false;
        // it runs at the end of frame 8.
        const bool ready = load.operation == nullptr || !load.requestedInFrame ||
                           frameCount > load.requestedAtFrame;
        (ready ? due : waiting).push_back(std::move(load));
    }
    // Stored before the loads run, so requests made by their callbacks join the queue for a later
    // pass instead of changing the list being walked.
    pendingLoads = std::move(waiting);
    for (const PendingLoad& load : due) {
        PerformLoad(load.name);
        if (load.operation != nullptr) {
            load.operation->done = true;
        }
    }
}

void Scene::PerformLoad(const std::string& name) {
    // A copy, so registering the same name again from a callback cannot replace the function while
    // it runs.
    const SceneBuilder builder = BuilderOf(name);
    input.Reset();
    // Held as handles because one root's OnDestroy may remove another root, or change the list of
    // roots.
    std::vector<Ref<GameObject>> leaving;
    for (const auto& root : roots) {
        if (!root->keptOnLoad) {
            leaving.emplace_back(root.get());
        }
    }
    for (const Ref<GameObject>& object : leaving) {
        if (GameObject* live = object.Get()) {
            DestroyTree(*live);
        }
    }
    sceneName = name;
    // Taken after the old roots are gone: it holds the kept ones and whatever their callbacks
    // created. Roots not in it after the build are the new scene's.
    std::vector<Ref<GameObject>> before;
    for (const auto& root : roots) {
        before.emplace_back(root.get());
    }
    {
        // Holds back every Awake until the builder has finished, so components wake into a
        // complete scene.
        DepthGuard building(buildDepth);
        builder(*this);
    }
    // A load made inside another build leaves its components in the pending queue, for the
    // outermost build to wake.
    if (buildDepth == 0) {
        std::vector<Ref<GameObject>> built;
        for (const auto& root : roots) {
            if (std::find(before.begin(), before.end(), Ref<GameObject>(root.get())) ==
                before.end()) {
                built.emplace_back(root.get());
            }
        }
        for (const Ref<GameObject>& root : built) {
            if (GameObject* live = root.Get()) {
                AwakeSubtree(*live);
            }
        }
        AwakeLeftovers();
    }
}

void Scene::DontDestroyOnLoad(GameObject* object) {
    if (object == nullptr || !object->life->alive) {
        return;
    }
    // PerformLoad checks the flag on roots only, so the object has to become a root for it to
    // count.
    if (object->Parent() != nullptr) {
        object->SetParent(nullptr, true);
    }
    object->keptOnLoad = true;
}

void Scene::NotifyApplicationPause(bool paused) {
    std::vector<Component*> all;
    for (const auto& root : roots) {
        CollectSnapshot(*root, all);
    }
    // Turned into handles before the first callback, since a callback may remove components that
    // come later in the list.
    std::vector<Ref<Component>> refs(all.begin(), all.end());
    for (const Ref<Component>& ref : refs) {
        if (Component* component = ref.Get(); component != nullptr && component->awoken) {
            component->OnApplicationPause(paused);
        }
    }
}

void Scene::NotifyApplicationQuit() {
    std::vector<Component*> all;
    for (const auto& root : roots) {
        CollectSnapshot(*root, all);
    }
    std::vector<Ref<Component>> refs(all.begin(), all.end());
    for (const Ref<Component>& ref : refs) {
        if (Component* component = ref.Get(); component != nullptr && component->awoken) {
            component->OnApplicationQuit();
        }
    }
}

// Roots already being destroyed further up the call stack are left to finish there.
void Scene::Clear() {
    while (GameObject* root = FirstNotBeingDestroyed(roots)) {
        DestroyTree(*root);
    }
    pendingDestroys.clear();
    pendingAwakes.clear();
    // During a frame the snapshot still points at these components, so freeing them is left to the
    // end of Frame.
    if (!inFrame) {
        FlushGraveyard();
    }
}

GameObject* Instantiate(const Template& source, GameObject* parent) {
    // A parent decides the scene, even when another one is active; the active scene is used only
    // for objects without a parent.
    Scene* scene = parent != nullptr ? &parent->GetScene() : Scene::Active();
    if (scene == nullptr) {
        throw std::logic_error("No active scene to instantiate in: " + source.Name());
    }
    return scene->Instantiate(source, parent);
}

GameObject* Instantiate(const Template& source, GameObject* parent, const glm::vec3& position,
                        const glm::quat& rotation) {
    Scene* scene = parent != nullptr ? &parent->GetScene() : Scene::Active();
    if (scene == nullptr) {
        throw std::logic_error("No active scene to instantiate in: " + source.Name());
    }
    return scene->Instantiate(source, parent, position, rotation);
}

}  // namespace Engine
