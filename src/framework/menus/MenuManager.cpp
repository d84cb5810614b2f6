// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "framework/menus/MenuManager.h"

#include <algorithm>

#include "framework/menus/MenuButtonParts.h"
#include "framework/registry/MainController.h"
#include "framework/registry/Registered.h"
#include "platform/core/Application.h"
#include "platform/core/Color.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/Image.h"
#include "services/VT_Notifications.h"

using Construction::DataController;
using Construction::MainController;

namespace {

// Turns the stored progress into locked and open menu buttons and starts the chosen level. On
// start everything is locked, then the locations and levels that progress allows are opened, and
// last the focus is put on open levels; each step relies on the one before. Padlock, tint and
// clickability are changed together in setLocked. Progress is read from the registry's
// DataController, and LoadGame passes the choice back through its currentMission before it loads
// the scene.
constexpr gw::Color lockedTint{0.5f, 0.5f, 0.5f, 1.0f};
constexpr gw::Color openTint{1.0f, 1.0f, 1.0f, 1.0f};
// A development build opens every level.
constexpr int developmentLevelUnloced = 105;

DataController* registeredStore() {
    return Construction::registered<DataController>();
}

// Each part is looked up by itself, so a button that lacks its padlock still gets its tint and
// clickability set. The missing part is logged on each call, which means twice for a button that
// is locked and then opened.
void setLocked(const gw::SceneObject& button, const char* lockPath, const char* tintPath,
               bool locked) {
    if (gw::Image* padlock = menuButtonImage(button, lockPath))
        padlock->setEnabled(locked);
    if (gw::Image* tinted = menuButtonImage(button, tintPath))
        tinted->color = locked ? lockedTint : openTint;
    if (gw::Button* widget = menuButtonWidget(button))
        widget->setInteractable(!locked);
}

}  // namespace

void MenuManager::describe(gw::TypeBuilder<MenuManager>& t) {
    t.field("locationButtons", &MenuManager::locationButtons);
    t.field("levelButtons", &MenuManager::levelButtons);
    t.field("loadingMenu", &MenuManager::loadingMenu);
    t.field("dataContainer", &MenuManager::dataContainer);
    t.field("loadingCanvas", &MenuManager::loadingCanvas);
    t.operation("LoadGame", &MenuManager::LoadGame);
    t.operation("UpdateAllowedLevels", &MenuManager::UpdateAllowedLevels);
    t.operation("LockAllLevels", &MenuManager::LockAllLevels);
    t.operation("LockAllLocations", &MenuManager::LockAllLocations);
    t.operation("OpenAllowedLocations", &MenuManager::OpenAllowedLocations);
}

void MenuManager::onCreate() {
    data = registeredStore();
}

void MenuManager::onStart() {
    // Coming back from a paused level must not leave the menu frozen.
    world().setTimeScale(1.0f);
    // Has to come before focusNewestLevels, which tells open levels from locked ones by the
    // interactable flag set here.
    UpdateAllowedLevels();
    focusNewestLevels();
    if (VT_Notifications* reminder = VT_Notifications::instance.get())
        reminder->SendNotification("Break time is over!", "Let's get back to work!", 86400);
}

DataController* MenuManager::store() {
    // Asks the registry again when the kept store is gone. A null answer is not final: the next
    // call tries once more.
    if (!data)
        data = registeredStore();
    return data.get();
}

void MenuManager::LoadGame(int loadingLevel) {
    if (loadingLevel < 1) {
        gw::logError("MenuManager.LoadGame on ", object().path(),
                     ": level numbers start at 1, got ", loadingLevel);
        return;
    }
    // Asks the registry directly instead of using store(), so the choice goes to the store
    // registered at this moment even if `data` still refers to another one.
    DataController* progress = registeredStore();
    if (!progress) {
        gw::logError("MenuManager.LoadGame on ", object().path(),
                     ": no DataController in the scene's registry");
        return;
    }
    // Nothing on screen changes until both checks have passed, so a refused call leaves the menu
    // usable.
    if (loadingCanvas)
        loadingCanvas->setActive(true);
    // Written before the scene load because the level scene takes its mission from this index.
    // Level 1 becomes index 0.
    progress->currentMission = loadingLevel - 1;
    if (loadingMenu)
        loadingMenu->setActive(true);
    world().loadScene("Game");
}

// Locks everything first so that a button opened by an earlier call does not stay open when
// progress is now lower.
void MenuManager::UpdateAllowedLevels() {
    LockAllLocations();
    LockAllLevels();
    // Must run before levelUnloced is read below: in a development build it raises that value, and
    // the levels have to see the raised one. It also logs a missing store, so the return below can
    // be silent.
    OpenAllowedLocations();
    DataController* progress = store();
    if (!progress)
        return;
    // levelUnloced is an index, so the range includes it. With 15 buttons, a value of 3 opens
    // buttons 0 to 3, and 105 is cut to 14. An empty list gives -1 and the loop does not run; the
    // cast to int before subtracting keeps that from wrapping around.
    const int last = std::min(progress->levelUnloced, static_cast<int>(levelButtons.size()) - 1);
    for (int i = 0; i <= last; ++i)
        setLevelLocked(i, false);
}

void MenuManager::focusNewestLevels() {
    // Open levels come in order, so the last one a location's screen holds is its newest.
    for (const gw::Ref<gw::SceneObject>& level : levelButtons) {
        // Empty slots and objects without a button are passed over quietly, since the locking pass
        // before this has already logged them.
        gw::Button* button = level ? level->getComponent<gw::Button>() : nullptr;
        if (!button || !button->interactable)
            continue;
        // A later level overwrites an earlier one in the same group: with levels 0 to 3 open on
        // one screen, the focus ends on level 3.
        if (gw::FocusGroup* screen = gw::FocusGroup::around(*level))
            screen->setFirstFocus(button);
    }
}

void MenuManager::LockAllLocations() {
    for (int i = 0; i < static_cast<int>(locationButtons.size()); ++i)
        setLocationLocked(i, true);
}

void MenuManager::LockAllLevels() {
    for (int i = 0; i < static_cast<int>(levelButtons.size()); ++i)
        setLevelLocked(i, true);
}

void MenuManager::OpenAllowedLocations() {
    DataController* progress = store();
    if (!progress) {
        gw::logError("MenuManager on ", object().path(),
                     ": no DataController in the scene's registry; every button stays locked");
        return;
    }
    // Changes the store itself, so other readers of levelUnloced see the raised value too. The
    // settings are not affected, as DataController::Save writes currentMission.
    if (gw::Application::isDevelopmentBuild())
        progress->levelUnloced = developmentLevelUnloced;
    for (int i = 0; i < static_cast<int>(locationButtons.size()); ++i) {
        // This only opens buttons and relies on LockAllLocations for the rest. With levelUnloced
        // at 4, locations set to 0 and 4 open, and one set to 5 stays as it was.
        if (locationButtons[static_cast<std::size_t>(i)].enableOnLevel <= progress->levelUnloced)
            setLocationLocked(i, false);
    }
}

// The index is not checked here; callers keep it within levelButtons.
void MenuManager::setLevelLocked(int index, bool locked) {
    const gw::SceneObject* button = levelButtons[static_cast<std::size_t>(index)].get();
    if (!button) {
        gw::logError("MenuManager on ", object().path(), ": level button ", index, " is missing");
        return;
    }
    setLocked(*button, "Mask/Lock", "Mask/ImageCar", locked);
}

void MenuManager::setLocationLocked(int index, bool locked) {
    const gw::SceneObject* button =
        locationButtons[static_cast<std::size_t>(index)].locationButton.get();
    if (!button) {
        gw::logError("MenuManager on ", object().path(), ": location button ", index,
                     " is missing");
        return;
    }
    setLocked(*button, "ImageMask/ImageLock", "ImageMask/ImageBG", locked);
}
