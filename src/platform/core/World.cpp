// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/core/World.h"

#include <algorithm>
#include <functional>
#include <numeric>

#include "platform/core/Log.h"
#include "platform/core/ParsedScene.h"
#include "platform/core/SceneLoader.h"

namespace gw {

namespace {
// Runs the world of one game: it owns the objects, drives their components through their life
// cycle and advances time frame by frame. Objects enter through createObject, instantiate or a
// staged scene load, and activate then brings their components to life and queues their starts. A
// frame runs pending starts, physics steps, frame callbacks, sequences, delayed calls and late
// callbacks, and only then queued destruction, a requested scene load and the compaction of
// behaviour slots. Callbacks may create, disable or destroy things while lists are walked, so the
// loops work on indices, moved-out batches or Ref handles that are checked again before use.
World* currentWorld = nullptr;

// Lists a parent before everything below it. destroyObjectTree relies on that order when it walks
// the list backwards to erase children before their parents.
void collectTree(SceneObject& root, std::vector<SceneObject*>& out) {
    out.push_back(&root);
    for (Node* child : root.node().children())
        collectTree(child->object(), out);
}
}  // namespace

World::World(std::shared_ptr<Settings> settings)
    : settings_(std::move(settings)),
      active_(std::make_unique<Scene>("Untitled", Scene::Kind::Loaded)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", Scene::Kind::Persistent)) {
    // A caller may pass null explicitly, and settings() dereferences the pointer, so a store
    // without a path, kept in memory only, takes its place.
    if (!settings_)
        settings_ = std::make_shared<Settings>();
    makeCurrent();
}

World::~World() {
    // The callbacks run during teardown may ask for World::current(), so it must name this world
    // even if another one ran last.
    makeCurrent();
    unloadActiveScene();
    // Walks a copy because destroyObjectTree takes each root out of roots_ as it goes.
    for (SceneObject* root : std::vector<SceneObject*>(persistent_->roots_)) {
        destroyObjectTree(*root);
    }
    // Done after the objects are gone, since their onDisable and onDestroy may still have
    // scheduled calls.
    delayedCalls_.clear();
    // A callback above may have made another world current, and that choice is left alone.
    if (currentWorld == this)
        currentWorld = nullptr;
}

World* World::current() {
    return currentWorld;
}
void World::makeCurrent() {
    currentWorld = this;
}

// ---------------------------------------------------------------- objects

SceneObject& World::createObject(std::string name, Node* parent) {
    Scene& scene = parent ? parent->object().scene() : *active_;
    auto object = std::make_unique<SceneObject>(*this, scene, std::move(name));
    SceneObject& o = *object;
    // slot_ is the object's index in objects_. eraseObject uses it to remove the object without a
    // search, so whoever moves an entry must update it.
    o.slot_ = objects_.size();
    objects_.push_back(std::move(object));
    scene.roots_.push_back(&o);
    if (parent) {
        o.node().setParent(parent, false);
    } else {
        o.refreshActiveState();
    }
    return o;
}

// Unlike createObject, this leaves the active state alone, so the object gets no life-cycle calls
// from here. commitStaged makes up for that once the whole scene is built.
SceneObject& World::createStaged(Scene& staging, std::string name) {
    auto object = std::make_unique<SceneObject>(*this, staging, std::move(name));
    SceneObject& o = *object;
    o.slot_ = objects_.size();
    objects_.push_back(std::move(object));
    staging.roots_.push_back(&o);
    return o;
}

// Moves the staged roots, with all that hangs below them, into a loaded scene. The staging scene
// ends up empty and can go away without taking objects along.
void World::commitStaged(Scene& staging, Scene& into) {
    std::vector<SceneObject*> roots = std::move(staging.roots_);
    staging.roots_.clear();
    for (SceneObject* root : roots) {
        root->setSceneRecursive(into);
        into.roots_.push_back(root);
    }
    // Every flag first, then the calls: a component created early already sees the whole scene.
    std::vector<SceneObject*> changed;
    for (SceneObject* root : roots)
        root->updateActiveFlags(true, changed);
    activate(changed);
}

// Undoes a load that failed halfway. Components are released without onDisable or onDestroy, and
// every one of them has left the sequences, delayed calls and behaviour slots before the first
// object is erased.
void World::discardStaged(Scene& staging) {
    std::vector<SceneObject*> all;
    for (SceneObject* root : staging.roots_)
        collectTree(*root, all);
    staging.roots_.clear();
    for (SceneObject* o : all) {
        for (auto& c : o->components_) {
            c->destroyed_ = true;
            destroyComponentNow(*c);
        }
    }
    for (SceneObject* o : all)
        eraseObject(*o);
}

// Copies in two passes: first the whole tree of objects and components, then the fields. A field
// may refer to an object that is cloned later, so the remap table must be complete before the
// first field is copied.
SceneObject& World::instantiate(const SceneObject& original, Node* parent) {
    Scene staging("", Scene::Kind::Staging);
    RemapTable remap;
    std::vector<std::pair<const Component*, Component*>> pairs;
    std::function<SceneObject&(const SceneObject&)> cloneTree =
        [&](const SceneObject& from) -> SceneObject& {
        SceneObject& to = createStaged(staging, from.name());
        remap.objects[&from] = &to;
        to.tag_ = from.tag_;
        to.layer_ = from.layer_;
        to.activeSelf_ = from.activeSelf_;
        for (const auto& c : from.components_) {
            // A component already marked as destroyed may still be in the list, and it must not
            // come back to life in the copy.
            if (c->destroyed_)
                continue;
            const TypeInfo* type = c->typeInfo();
            if (!type || !type->create) {
                logError("Cannot copy a component of an unregistered class on ", from.path());
                continue;
            }
            Component& copy = to.addComponent(type->create());
            copy.enabled_ = c->enabled_;
            remap.components[c.get()] = &copy;
            pairs.emplace_back(c.get(), &copy);
        }
        for (const Node* child : from.node().children()) {
            SceneObject& childCopy = cloneTree(child->object());
            childCopy.node().setParent(&to.node(), false);
        }
        to.node().setLocalPosition(from.node().localPosition());
        to.node().setLocalRotation(from.node().localRotation());
        to.node().setLocalScale(from.node().localScale());
        return to;
    };
    SceneObject& root = cloneTree(original);
    root.setName(original.name() + "(Clone)");
    for (auto [from, to] : pairs) {
        // Each class level lists only its own fields, so the walk goes from the component's class
        // up through its bases to copy the inherited ones too. self() gives the address that the
        // level's fields are read from or written to.
        for (const TypeInfo* level = to->typeInfo(); level; level = level->base) {
            const void* src = level->self(const_cast<Component*>(from));
            void* dst = level->self(to);
            for (const FieldInfo& f : level->fields)
                f.copy(src, dst, remap);
        }
    }
    Scene& target = parent ? parent->object().scene() : *active_;
    // The staging scene is a local that ends with this function, so the clone must be out of it
    // and entered in the target scene before returning.
    staging.roots_.clear();
    root.setSceneRecursive(target);
    target.roots_.push_back(&root);
    if (parent) {
        root.node().setParent(parent, false);
    } else {
        root.refreshActiveState();
    }
    return root;
}

// Only queues the object, which stays usable until processDestroyQueue runs at the end of the
// frame. The flag keeps a second request from queuing it twice.
void World::destroy(SceneObject& object) {
    if (object.destroyQueued_ || object.destroyed_)
        return;
    object.destroyQueued_ = true;
    destroyQueue_.emplace_back(&object);
}

// Components carry no queued flag, so one may be queued twice. The second entry does no harm,
// because processDestroyQueue checks the Ref and destroyNow ignores a destroyed component.
void World::destroy(Component& component) {
    if (component.destroyed_)
        return;
    componentDestroyQueue_.emplace_back(&component);
}

void World::destroyNow(SceneObject& object) {
    if (!object.destroyed_)
        destroyObjectTree(object);
}

void World::destroyNow(Component& component) {
    if (component.destroyed_)
        return;
    SceneObject& owner = component.object();
    if (component.live_) {
        // Cleared before onDisable, so that the component already counts as off and gets no more
        // step callbacks, whatever onDisable does.
        component.live_ = false;
        refreshDispatch(component);
        sequences_.stopAll(component);
        component.onDisable();
    }
    // A component whose object was never active has not had onCreate, so it gets no onDestroy
    // either.
    if (component.created_)
        component.onDestroy();
    component.destroyed_ = true;
    destroyComponentNow(component);
    // Erasing the entry frees the component, so this comes last and goes through the owner fetched
    // earlier.
    auto& list = owner.components_;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const auto& c) { return c.get() == &component; }),
               list.end());
}

// Works in passes over the whole tree: mark every object, disable every live component, call
// onDestroy, then erase. An onDisable can therefore still reach components elsewhere in the tree
// before any onDestroy of this tree has run, and a destroy request for a marked object is ignored.
void World::destroyObjectTree(SceneObject& root) {
    std::vector<SceneObject*> tree;
    collectTree(root, tree);
    for (SceneObject* o : tree)
        o->destroyed_ = true;
    for (SceneObject* o : tree) {
        // Indexed, with the size read anew on each turn, because a callback may change the
        // component list and invalidate iterators.
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.live_) {
                c.live_ = false;
                refreshDispatch(c);
                sequences_.stopAll(c);
                c.onDisable();
            }
        }
    }
    for (SceneObject* o : tree) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.created_ && !c.destroyed_)
                c.onDestroy();
            c.destroyed_ = true;
            destroyComponentNow(c);
        }
    }
    if (root.node().parent()) {
        root.node().detachFromParent();
    } else {
        auto& roots = root.scene_->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), &root), roots.end());
    }
    // Backwards, so that children go before the parent whose node they hang from.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it)
        eraseObject(**it);
}

// Removes what the world still holds for a component, without calling any of its callbacks. The
// slot is emptied rather than erased, because a walk in forEachBehaviour may be under way and the
// indices must not shift; compactBehaviours closes the gap at the end of the frame.
void World::destroyComponentNow(Component& component) {
    sequences_.stopAll(component);
    cancelCalls(component, {});
    const std::size_t slot = component.behaviourSlot_;
    if (slot < behaviours_.size() && behaviours_[slot] == &component) {
        behaviours_[slot] = nullptr;
        behaviourSteps_[slot] = 0;
        behavioursHaveHoles_ = true;
    }
}

// Fills the gap with the last object instead of shifting the rest: of five objects, erasing slot 1
// moves the one in slot 4 there and sets its slot_ to 1. The order of objects_ therefore means
// nothing. The reference passed in is dead on return.
void World::eraseObject(SceneObject& object) {
    const std::size_t slot = object.slot_;
    if (slot != objects_.size() - 1) {
        std::swap(objects_[slot], objects_.back());
        objects_[slot]->slot_ = slot;
    }
    objects_.pop_back();
}

void World::takeWatchedMoves(std::vector<Node*>& moved) {
    moved.clear();
    for (const Ref<SceneObject>& object : watchedMoves_) {
        if (!object)
            continue;
        // Lets the node be queued again by its next change; otherwise it would be reported only
        // once in its life.
        object->node().moveQueued_ = false;
        moved.push_back(&object->node());
    }
    watchedMoves_.clear();
}

void World::dontDestroyOnLoad(SceneObject& object) {
    // A child cannot outlive its parent's tree, so the whole tree is kept, from its topmost object
    // down. unloadActiveScene walks only the active scene's roots, which is why moving the root to
    // the persistent scene is enough.
    SceneObject* root = &object.node().root().object();
    if (root != &object)
        logWarning("Keeping ", root->path(), " across scene loads: only roots can be kept");
    if (root->scene().persistent())
        return;
    auto& roots = root->scene_->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), root), roots.end());
    root->setSceneRecursive(*persistent_);
    persistent_->roots_.push_back(root);
}

// ---------------------------------------------------------------- life cycle

void World::registerComponent(Component& component) {
    component.behaviourSlot_ = behaviours_.size();
    behaviours_.push_back(&component);
    behaviourSteps_.push_back(0);
    refreshDispatch(component);
}

void World::refreshDispatch(const Component& component) {
    const std::size_t slot = component.behaviourSlot_;
    // A component may be refreshed while it holds no slot, for example after destruction. Without
    // this check it would write the step bits of whichever component sits at that index.
    if (slot >= behaviours_.size() || behaviours_[slot] != &component)
        return;
    constexpr unsigned kEverySteps =
        Component::kFrameStep | Component::kLateFrameStep | Component::kPhysicsStep;
    // A component that is not both live and started gets 0 and is passed over in every step.
    // Otherwise it gets all the step bits except those in missingSteps_.
    behaviourSteps_[slot] = static_cast<unsigned char>(
        component.live_ && component.started_ ? kEverySteps & ~component.missingSteps_ : 0);
}

// Brings components in line with their object's new active state: onCreate once, then onEnable and
// a queued start when it went on, or onDisable when it went off. Takes Refs first because a
// callback may destroy objects further down the list.
void World::activate(const std::vector<SceneObject*>& changed) {
    std::vector<Ref<SceneObject>> objects(changed.begin(), changed.end());
    for (const Ref<SceneObject>& ref : objects) {
        SceneObject* o = ref.get();
        if (!o || o->destroyed_)
            continue;
        if (o->activeInHierarchy_) {
            for (std::size_t i = 0; i < o->components_.size(); ++i) {
                Component* c = o->components_[i].get();
                if (c->destroyed_)
                    continue;
                if (!c->created_) {
                    c->created_ = true;
                    c->onCreate();
                }
                // Checked again after onCreate, which may have disabled the component, switched
                // its object off or destroyed it. The live_ test keeps onEnable from running twice
                // when such a callback already led to it.
                if (c->enabled_ && !c->live_ && o->activeInHierarchy_ && !c->destroyed_) {
                    c->live_ = true;
                    refreshDispatch(*c);
                    c->onEnable();
                    queueStart(*c);
                }
            }
        } else {
            for (std::size_t i = 0; i < o->components_.size(); ++i) {
                Component* c = o->components_[i].get();
                if (!c->live_)
                    continue;
                c->live_ = false;
                refreshDispatch(*c);
                sequences_.stopAll(*c);
                c->onDisable();
            }
        }
    }
}

// onStart runs once in a component's life, however often it is enabled, and a component waits in
// the queue at most once.
void World::queueStart(Component& component) {
    if (component.started_ || component.startQueued_)
        return;
    component.startQueued_ = true;
    pendingStarts_.emplace_back(&component);
}

void World::runPendingStarts() {
    // An onStart may queue further starts, which form the next batch. They wait until the current
    // batch is done, even if their start order is lower.
    while (!pendingStarts_.empty()) {
        std::vector<Ref<Component>> batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        // A scene's first frame starts thousands: sort their orders, asked once each, rather
        // than the references themselves.
        std::vector<int> orders(batch.size());
        for (std::size_t i = 0; i < batch.size(); ++i)
            orders[i] = batch[i] ? batch[i]->startOrder() : 0;
        std::vector<std::size_t> sequence(batch.size());
        std::iota(sequence.begin(), sequence.end(), std::size_t{0});
        // Sorts indices, and stably, so that equal orders keep the order in which they were
        // queued: orders 5, 0, 5 give the sequence 1, 0, 2.
        std::stable_sort(sequence.begin(), sequence.end(),
                         [&orders](std::size_t a, std::size_t b) { return orders[a] < orders[b]; });
        for (const std::size_t i : sequence) {
            Component* c = batch[i].get();
            if (!c || c->destroyed_)
                continue;
            // Cleared even if the component has been disabled meanwhile, so that enabling it again
            // can queue its start anew.
            c->startQueued_ = false;
            if (c->live_ && !c->started_) {
                c->started_ = true;
                refreshDispatch(*c);
                c->onStart();
            }
        }
    }
}

// Closes the gaps and keeps the order, since that is the order in which callbacks run: A, null, C
// becomes A, C, and the slot of C goes from 2 to 1. Must not run during a walk over the slots, so
// frame() does it last.
void World::compactBehaviours() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        if (!behaviours_[i])
            continue;
        behaviours_[kept] = behaviours_[i];
        behaviourSteps_[kept] = behaviourSteps_[i];
        behaviours_[kept]->behaviourSlot_ = kept;
        ++kept;
    }
    behaviours_.resize(kept);
    behaviourSteps_.resize(kept);
    behavioursHaveHoles_ = false;
}

// The count is taken once, so components registered by a callback wait for the next walk. Going by
// index stays valid when such a registration makes the vectors grow.
template <typename F>
void World::forEachBehaviour(unsigned step, F&& callback) {
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!(behaviourSteps_[i] & step))
            continue;
        Component* c = behaviours_[i];
        if (c && c->live_ && c->started_ && !(c->missingSteps_ & step))
            callback(*c);
    }
}

// ---------------------------------------------------------------- frame loop

void World::setTimeScale(float scale) {
    time_.timeScale = std::max(0.0f, scale);
}
void World::setFixedDeltaTime(float seconds) {
    // A step of zero would never use up the accumulated time, and the physics loop in frame()
    // would not end.
    time_.fixedDeltaTime = std::max(0.001f, seconds);
}

void World::setPhysics(std::unique_ptr<PhysicsSimulation> physics) {
    physics_ = std::move(physics);
}

void World::frame(float realDeltaSeconds) {
    makeCurrent();
    if (!frameBegunAhead_)
        ++time_.frameCount;
    frameBegunAhead_ = false;
    // Limits the physics steps a long pause can cause: at the default settings a 2 s hitch counts
    // as 0.25 s, which gives 12 steps of 0.02 s and leaves 0.01 s for the next frame.
    const float real = std::clamp(realDeltaSeconds, 0.0f, time_.maximumDeltaTime);
    const float dt = real * time_.timeScale;
    time_.unscaledDeltaTime = real;
    time_.unscaledTime += real;
    sceneJustLoaded_ = false;

    runPendingStarts();
    physicsAccumulator_ += dt;
    // A tiny tolerance keeps 0.02 + 0.02 + ... from losing a step to rounding.
    while (time_.timeScale > 0.0f && physicsAccumulator_ >= time_.fixedDeltaTime - 1e-7) {
        physicsAccumulator_ -= time_.fixedDeltaTime;
        physicsStep();
    }

    time_.time += dt;
    // Set after the physics steps, which leave the fixed step in deltaTime. Frame callbacks must
    // see the frame's own length.
    time_.deltaTime = dt;
    // Components enabled during the physics steps get their onStart here, before their first
    // onFrame.
    runPendingStarts();
    forEachBehaviour(Component::kFrameStep, [](Component& c) { c.onFrame(); });
    sequences_.resumeFrameWaits(time_.time, time_.frameCount);
    runDelayedCalls();
    forEachBehaviour(Component::kLateFrameStep, [](Component& c) { c.onLateFrame(); });

    // Comes before the scene load, so that what was queued for destruction is gone before the
    // scene is replaced.
    processDestroyQueue();
    processSceneLoad();
    if (behavioursHaveHoles_)
        compactBehaviours();
}

void World::runFirstFrameStepsAhead() {
    makeCurrent();
    if (pendingStarts_.empty())
        return;
    // Counted once, however often this is called before the next frame. With frameCount at 41 the
    // starts see 42, and frame() then finds the flag set and keeps 42 as its own number.
    if (!frameBegunAhead_)
        ++time_.frameCount;
    frameBegunAhead_ = true;
    runPendingStarts();
}

void World::run(float seconds, float frameSeconds) {
    // Rounds to the nearest whole number of frames: 1 s in frames of 0.15 s is 6.67, so 7 frames
    // run.
    const int frames = static_cast<int>(seconds / frameSeconds + 0.5f);
    for (int i = 0; i < frames; ++i)
        frame(frameSeconds);
}

void World::physicsStep() {
    time_.deltaTime = time_.fixedDeltaTime;
    // Components enabled by an earlier step of the same frame start here, before their first
    // onPhysicsStep.
    runPendingStarts();
    forEachBehaviour(Component::kPhysicsStep, [](Component& c) { c.onPhysicsStep(); });
    if (physics_) {
        physics_->simulate(time_.fixedDeltaTime);
        physics_->dispatchEvents();
    }
    // Raised before the waits resume, so that they compare against a count that includes this
    // step.
    ++time_.physicsStepCount;
    sequences_.resumePhysicsWaits(time_.physicsStepCount);
}

void World::scheduleCall(Component& target, std::string_view operation, float delaySeconds,
                         Argument argument) {
    const TypeInfo* type = target.typeInfo();
    if (!type || !type->findOperation(operation)) {
        logWarning("Cannot call \"", operation, "\" later on ", target.object().path(),
                   ": its class has no such operation");
        return;
    }
    // A negative delay counts as zero. A call without delay asked for in onFrame still runs in the
    // same frame, as delayed calls follow the frame callbacks; one asked for in onLateFrame waits
    // for the next frame. The running order number settles ties.
    delayedCalls_.push_back({Ref<Component>(&target), std::string(operation), std::move(argument),
                             time_.time + std::max(0.0f, delaySeconds), callOrder_++});
}

// An empty operation cancels every call on the target. Entries whose target is gone are dropped
// along the way if the operation matches.
void World::cancelCalls(const Component& target, std::string_view operation) {
    delayedCalls_.erase(std::remove_if(delayedCalls_.begin(), delayedCalls_.end(),
                                       [&](const DelayedCall& d) {
                                           const Component* t = d.target.get();
                                           return (!t || t == &target) &&
                                                  (operation.empty() || d.operation == operation);
                                       }),
                        delayedCalls_.end());
}

bool World::hasScheduledCall(const Component& target, std::string_view operation) const {
    return std::any_of(delayedCalls_.begin(), delayedCalls_.end(), [&](const DelayedCall& d) {
        return d.target.get() == &target && (operation.empty() || d.operation == operation);
    });
}

void World::runDelayedCalls() {
    std::vector<DelayedCall> due;
    // Calls that are due are moved out of the list before any runs, so an operation can schedule
    // or cancel calls freely. What it schedules, even without delay, runs in the next frame at the
    // earliest.
    auto split = std::stable_partition(delayedCalls_.begin(), delayedCalls_.end(),
                                       [&](const DelayedCall& d) { return d.due > time_.time; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(delayedCalls_.end()));
    delayedCalls_.erase(split, delayedCalls_.end());
    std::sort(due.begin(), due.end(), [](const DelayedCall& a, const DelayedCall& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (DelayedCall& d : due) {
        if (Component* c = d.target.get(); c && !c->destroyed_)
            c->call(d.operation, d.argument);
    }
}

void World::processDestroyQueue() {
    // Callbacks run by the destruction may queue more, so this goes on until both queues stay
    // empty. Each queue is moved out before it is walked, since new requests go into the member.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Ref<Component>> components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (const Ref<Component>& c : components) {
            if (c)
                destroyNow(*c);
        }
        std::vector<Ref<SceneObject>> objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (const Ref<SceneObject>& o : objects) {
            if (o && !o->destroyed_)
                destroyObjectTree(*o);
        }
    }
}

// ---------------------------------------------------------------- scenes

void World::loadScene(std::string_view name) {
    // The last request in a frame wins, and an empty name withdraws one, because an empty string
    // means that nothing is pending.
    pendingScene_ = std::string(name);
}

void World::processSceneLoad() {
    if (pendingScene_.empty())
        return;
    // Taken out before loading, so that a scene whose callbacks ask for another one leaves that
    // request standing for the end of the next frame.
    const std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    if (LoadResult r = loadSceneNow(name); !r) {
        logError(r.error);
    } else {
        sceneJustLoaded_ = true;
    }
}

LoadResult World::loadSceneNow(std::string_view name) {
    const std::optional<std::string> path = catalog_.findScene(name);
    if (!path)
        return LoadResult::failure("No scene named \"" + std::string(name) + "\"");
    std::string error;
    const std::optional<ParsedScene> scene = readSceneFile(*path, error);
    if (!scene)
        return LoadResult::failure(error);
    return loadParsedScene(*scene);
}

LoadResult World::loadSceneFromText(std::string_view text, std::string_view sourceName) {
    std::string error;
    const std::optional<ParsedScene> scene = parseScene(text, sourceName, error);
    if (!scene)
        return LoadResult::failure(error);
    return loadParsedScene(*scene);
}

// Builds the new scene completely in staging while the old one still stands, so a failure can be
// dropped without touching the running scene. Only after success is the old one unloaded and the
// new one committed.
LoadResult World::loadParsedScene(const ParsedScene& scene) {
    makeCurrent();
    Scene staging("", Scene::Kind::Staging);
    SceneLoader loader(*this, staging);
    std::string sceneName;
    if (LoadResult r = loader.load(scene.root, scene.file, sceneName); !r) {
        discardStaged(staging);
        return r;
    }
    unloadActiveScene();
    active_ = std::make_unique<Scene>(sceneName, Scene::Kind::Loaded);
    commitStaged(staging, *active_);
    // By now the components of active objects have had onCreate and, if enabled, onEnable, while
    // their onStart still waits in the queue.
    for (const auto& hook : sceneLoadedHooks_)
        hook(*active_);
    return {};
}

void World::addSceneLoadedHook(std::function<void(const Scene&)> hook) {
    sceneLoadedHooks_.push_back(std::move(hook));
}

void World::unloadActiveScene() {
    // Walks a copy, since destroying a root removes it from the scene's own list.
    for (SceneObject* root : std::vector<SceneObject*>(active_->roots_)) {
        if (!root->destroyed_)
            destroyObjectTree(*root);
    }
}

// ---------------------------------------------------------------- searches

void World::forEachActiveObject(const std::function<void(SceneObject&)>& visit) const {
    std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
        // An inactive object ends the descent, because nothing below it can be active in the
        // hierarchy either.
        if (!o.activeInHierarchy_ || o.destroyed_)
            return;
        visit(o);
        for (Node* child : o.node().children())
            walk(child->object());
    };
    // Copied so that a visitor that creates a root object does not invalidate the iteration.
    for (SceneObject* root : std::vector<SceneObject*>(active_->roots_))
        walk(*root);
    for (SceneObject* root : std::vector<SceneObject*>(persistent_->roots_))
        walk(*root);
}

SceneObject* World::firstActiveObject(const std::function<bool(SceneObject&)>& match) const {
    const std::function<SceneObject*(SceneObject&)> search = [&](SceneObject& o) -> SceneObject* {
        if (!o.activeInHierarchy_ || o.destroyed_)
            return nullptr;
        if (match(o))
            return &o;
        for (Node* child : o.node().children()) {
            if (SceneObject* found = search(child->object()))
                return found;
        }
        return nullptr;
    };
    for (const Scene* scene : {active_.get(), persistent_.get()}) {
        // Unlike forEachActiveObject, this walks the scene's own list without a copy, which is why
        // the match must leave the tree alone.
        for (SceneObject* root : scene->roots_) {
            if (SceneObject* found = search(*root))
                return found;
        }
    }
    return nullptr;
}

SceneObject* World::findObject(std::string_view name) const {
    return firstActiveObject([name](SceneObject& o) { return o.name() == name; });
}

std::vector<SceneObject*> World::findObjectsWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    forEachActiveObject([&](SceneObject& o) {
        if (o.compareTag(tag))
            out.push_back(&o);
    });
    return out;
}

}  // namespace gw
