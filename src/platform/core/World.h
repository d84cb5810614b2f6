// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneCatalog.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Sequence.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"

namespace gw {

// The seam through which the frame loop drives a physics engine once per fixed step.
struct ParsedScene;

class PhysicsSimulation {
public:
    virtual ~PhysicsSimulation() = default;
    virtual void simulate(float stepSeconds) = 0;
    // Hands out the trigger and collision events collected during the step.
    virtual void dispatchEvents() = 0;
};

// [[nodiscard]] outcome of an operation that can fail on bad data.
struct [[nodiscard]] LoadResult {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
    static LoadResult failure(std::string message) { return {false, std::move(message)}; }
};

// Everything that lives in one running game: the loaded scenes and their objects, the frame
// loop and its time, timed sequences and delayed calls, and the engine services.
class World {
public:
    explicit World(std::shared_ptr<Settings> settings = std::make_shared<Settings>());
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world whose frame runs (or the last one made current): static game queries use it.
    static World* current();
    void makeCurrent();

    // --- objects
    SceneObject& createObject(std::string name, Node* parent = nullptr);
    // Copies an object and everything below it under `parent`; references between the copied
    // objects point at the copies. The copy's root is named "<name>(Clone)".
    SceneObject& instantiate(const SceneObject& original, Node* parent = nullptr);
    // At the end of the frame.
    void destroy(SceneObject& object);
    void destroy(Component& component);
    void destroyNow(SceneObject& object);
    void destroyNow(Component& component);
    // Moves a root object (and what is below it) to the scene that survives scene loads.
    void dontDestroyOnLoad(SceneObject& object);

    // --- scenes
    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    SceneCatalog& catalog() { return catalog_; }
    // Replaces the active scene at the end of this frame; a scene that fails to load leaves
    // the current one running and logs why.
    void loadScene(std::string_view name);
    LoadResult loadSceneNow(std::string_view name);
    // Loads scene JSON text as the new active scene (tests, tools).
    LoadResult loadSceneFromText(std::string_view text, std::string_view sourceName);
    // Builds a scene file read beforehand (see ParsedScene.h) as the new active scene.
    LoadResult loadParsedScene(const ParsedScene& scene);
    bool sceneLoadPending() const { return !pendingScene_.empty(); }
    // Whether the frame just run ended by loading a scene (until the next frame starts): its
    // objects have not had their first frame, so a picture of them (cameras, screens) would
    // not show what the scene will.
    bool sceneJustLoaded() const { return sceneJustLoaded_; }

    // --- searches of the loaded scenes: active objects only, hierarchy order
    template <typename T>
    std::vector<T*> findAll() const;
    template <typename T>
    T* findFirst() const;
    SceneObject* findObject(std::string_view name) const;
    std::vector<SceneObject*> findObjectsWithTag(std::string_view tag) const;
    // Every active object, hierarchy order (active scene first, then the surviving objects).
    void forEachActiveObject(const std::function<void(SceneObject&)>& visit) const;
    // The first active object, in that order, that `match` accepts; the search stops there.
    // `match` only looks: it must not change the tree.
    SceneObject* firstActiveObject(const std::function<bool(SceneObject&)>& match) const;
    // Runs after every scene file loads, before its first frame: services read there what the
    // scene's objects, switched on or not, will need, so that no frame waits for a file.
    void addSceneLoadedHook(std::function<void(const Scene&)> hook);

    // --- time and the frame loop
    const Time& time() const { return time_; }
    void setTimeScale(float scale);
    void setFixedDeltaTime(float seconds);
    // One rendered frame's worth of work: physics steps, frame callbacks, sequences and
    // delayed calls, late-frame callbacks, then destruction and scene loads that were asked for.
    void frame(float realDeltaSeconds);
    // Runs frames of a fixed length until `seconds` of real time have passed.
    void run(float seconds, float frameSeconds = 1.0f / 60.0f);
    // Begins the next frame now by running the first-frame steps it would begin with, so that
    // a loader can take a new scene's start-up (mission start, ground set-up, first searches)
    // behind its loading screen instead of in the first frame shown. The steps see the next
    // frame's number, as they would in it, and that frame then carries on from there.
    void runFirstFrameStepsAhead();

    // --- services
    Settings& settings() { return *settings_; }
    Random& random() { return random_; }
    SequenceScheduler& sequences() { return sequences_; }
    void setPhysics(std::unique_ptr<PhysicsSimulation> physics);
    PhysicsSimulation* physics() const { return physics_.get(); }

    // Engine services other modules install (input axes, audio mixer, ...), one per type.
    template <typename T>
    void setService(std::shared_ptr<T> service) {
        services_[std::type_index(typeid(T))] = std::move(service);
    }
    template <typename T>
    T* service() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // The slot behind the game's static instance of one class (see WorldInstance.h); it goes
    // with this world, so another world never reads it.
    Ref<Component>& instanceSlot(std::type_index key) { return instances_[key]; }

    // --- used by components
    void scheduleCall(Component& target, std::string_view operation, float delaySeconds,
                      Argument argument);
    void cancelCalls(const Component& target, std::string_view operation);
    bool hasScheduledCall(const Component& target, std::string_view operation) const;

    std::size_t objectCount() const { return objects_.size(); }
    // Grows whenever an object is moved to another parent, so that caches of what lies above
    // a node know when to look again.
    std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }
    // Grows whenever an object changes layer.
    std::uint64_t layerVersion() const { return layerVersion_; }
    // The watched nodes (see Node::addPoseWatchers) whose local pose changed since the last
    // call, each once, in the order they first changed; gone objects are left out.
    void takeWatchedMoves(std::vector<Node*>& moved);

private:
    friend class SceneObject;
    friend class Component;
    friend class SceneLoader;
    friend class Node;

    struct DelayedCall {
        Ref<Component> target;
        std::string operation;
        Argument argument;
        double due;
        std::uint64_t order;
    };

    // Objects built for a scene file live in a detached staging scene until the whole file
    // has loaded; only then do they join a loaded scene and get their life-cycle calls.
    SceneObject& createStaged(Scene& staging, std::string name);
    void commitStaged(Scene& staging, Scene& into);
    void discardStaged(Scene& staging);

    void registerComponent(Component& component);
    void queueWatchedMove(SceneObject& object) { watchedMoves_.emplace_back(&object); }
    void activate(const std::vector<SceneObject*>& changed);
    void queueStart(Component& component);
    void runPendingStarts();
    void physicsStep();
    void runDelayedCalls();
    void processDestroyQueue();
    void processSceneLoad();
    void destroyObjectTree(SceneObject& object);
    void destroyComponentNow(Component& component);
    void eraseObject(SceneObject& object);
    void compactBehaviours();
    // After a component's live, started or missing-step state changed.
    void refreshDispatch(const Component& component);
    void unloadActiveScene();
    template <typename F>
    void forEachBehaviour(unsigned step, F&& callback);

    std::shared_ptr<Settings> settings_;
    Random random_;
    Time time_;
    double physicsAccumulator_ = 0.0;
    SequenceScheduler sequences_;
    std::unique_ptr<PhysicsSimulation> physics_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    std::unordered_map<std::type_index, Ref<Component>> instances_;
    SceneCatalog catalog_;

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Component*> behaviours_;  // creation order; null where destroyed
    // Per slot, the steps its component may still want: a frame walks these bytes and touches
    // only the components they point to, instead of every component in the world.
    std::vector<unsigned char> behaviourSteps_;
    bool behavioursHaveHoles_ = false;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<DelayedCall> delayedCalls_;
    std::uint64_t callOrder_ = 0;
    std::uint64_t hierarchyVersion_ = 0;
    std::uint64_t layerVersion_ = 0;
    std::vector<Ref<SceneObject>> watchedMoves_;
    std::vector<Ref<SceneObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::string pendingScene_;
    bool sceneJustLoaded_ = false;
    bool frameBegunAhead_ = false;
    std::vector<std::function<void(const Scene&)>> sceneLoadedHooks_;
};

template <typename T>
std::vector<T*> World::findAll() const {
    std::vector<T*> out;
    forEachActiveObject([&](SceneObject& o) {
        for (T* c : o.getComponents<T>())
            out.push_back(c);
    });
    return out;
}

template <typename T>
T* World::findFirst() const {
    T* found = nullptr;
    firstActiveObject([&](SceneObject& o) {
        found = o.getComponent<T>();
        return found != nullptr;
    });
    return found;
}

}  // namespace gw
