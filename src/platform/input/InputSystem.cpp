// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/input/InputSystem.h"

#include <memory>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/InputBindingsFile.h"

namespace gw {

// Joins SDL events to a world's axes and pointer. install() loads the bindings, builds one shared
// system and registers it; from then on each frame runs beginFrame(), handleEvent() per SDL event,
// then update(). Both feeders see each event and write into the axes and pointer held here, while
// gamepad handles are kept by instance id until their pad goes or the system is destroyed.
InputSystem::InputSystem(InputBindings bindings, glm::vec2 windowSize)
    : bindingsFeeder_(axes_, std::move(bindings)), pointerFeeder_(pointer_, windowSize) {}

// The map holds raw SDL handles, so pads still connected are closed by hand. This has to run while
// SDL's controller subsystem is still up.
InputSystem::~InputSystem() {
    for (const auto& [instance, pad] : gamepads_) {
        SDL_GameControllerClose(pad);
    }
}

InputSystem& InputSystem::install(World& world, glm::vec2 windowSize) {
    const std::string file = world.catalog().resolve("input/bindings.json").value();
    InputBindingsFile::Result loaded = InputBindingsFile::load(file);
    if (loaded.source == InputBindingsFile::Source::DamagedFileDefaults) {
        logWarning(loaded.warning);
    } else if (loaded.source == InputBindingsFile::Source::MissingFileDefaults) {
        logInfo("No input bindings file at ", file, "; using the built-in bindings.");
    }
    auto system = std::make_shared<InputSystem>(std::move(loaded.bindings), windowSize);
    world.setService(system);
    // The same pointer and axes are reachable on their own, for code that needs only them.
    world.setService(std::shared_ptr<PointerState>(system, &system->pointer()));
    // The aliasing constructor points at a member but shares ownership of the whole system, so
    // holding only the axes keeps the feeders and gamepads alive too.
    world.setService(std::shared_ptr<InputAxes>(system, &system->axes()));
    return *system;
}

float InputSystem::axis(const World& world, std::string_view name) {
    const InputSystem* input = world.service<InputSystem>();
    return input ? input->axes().axis(name) : 0.0f;
}

void InputSystem::beginFrame() {
    axes_.beginFrame();
    pointer_.beginFrame();
}

void InputSystem::handleEvent(const SDL_Event& event) {
    // SDL fills `which` with a device index for an added pad but with an instance id for a removed
    // one, so the two helpers take different numbers.
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        openGamepad(event.cdevice.which);
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        closeGamepad(event.cdevice.which);
    }
    bindingsFeeder_.handleEvent(event);
    pointerFeeder_.handleEvent(event);
}

void InputSystem::update(float seconds) {
    bindingsFeeder_.update(seconds);
}

// Both write to one journal, which keeps axis and pointer changes in the order they were made.
void InputSystem::setJournal(InputJournal* journal) {
    axes_.setJournal(journal);
    pointer_.setJournal(journal);
}

void InputSystem::openGamepad(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (pad == nullptr) {
        logWarning("Cannot open gamepad ", deviceIndex, ": ", SDL_GetError());
        return;
    }
    const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // The map is keyed by instance id because device indexes shift as pads come and go.
    if (gamepads_.contains(instance)) {
        // SDL opens the same pad again for a repeated added event; keep one handle open.
        SDL_GameControllerClose(pad);
        return;
    }
    gamepads_[instance] = pad;
    logInfo("Gamepad connected: ", SDL_GameControllerName(pad));
}

void InputSystem::closeGamepad(SDL_JoystickID instance) {
    auto found = gamepads_.find(instance);
    // A pad that failed to open has no entry, so its removal is ignored.
    if (found != gamepads_.end()) {
        SDL_GameControllerClose(found->second);
        gamepads_.erase(found);
    }
}

}  // namespace gw
