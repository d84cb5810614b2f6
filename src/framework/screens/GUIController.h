// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "framework/registry/Controller.h"
#include "framework/screens/Screen.h"
#include "framework/screens/ScreenControl.h"
#include "platform/core/Log.h"

namespace Construction {

// The screen switcher: exactly one screen is active at a time; a pausing screen holds the
// game's time scale at 0 while it is active.
class GUIController : public Controller {
public:
    using Base = Controller;
    static void describe(gw::TypeBuilder<GUIController>& t);

    std::vector<gw::Ref<Screen>> screens;
    gw::Ref<Screen> activeScreen;

    void showScreen(Screen* screen);
    // For authored buttons: the first screen on that object.
    void showScreenOn(gw::SceneObject* screenObject);
    void showScreen(CarType carType, ScreenControl::DrivingMode driveMode);
    void showScreenForCurrentCar();

    template <typename T>
    void showScreen() {
        if (T* screen = FindScreen<T>()) {
            ShowSelectedScreen(screen);
        } else {
            gw::logError("Not found screen ", className<T>(), " to show");
        }
    }

    template <typename T>
    T* FindScreen() const {
        for (const gw::Ref<Screen>& s : screens) {
            if (auto* t = dynamic_cast<T*>(s.get()))
                return t;
        }
        return nullptr;
    }

    template <typename T>
    bool isActiveScreen() const {
        T* first = FindScreen<T>();
        return first && activeScreen.get() == first;
    }

    void ShowSelectedScreen(Screen* screen);
    void HideAllScreens();
    void PauseGame();
    void ResumeGame();

protected:
    void onCreate() override;

private:
    template <typename T>
    static std::string className() {
        const gw::TypeInfo* type = gw::ComponentRegistry::global().find(typeid(T));
        return type ? type->name : std::string(typeid(T).name());
    }
};

}  // namespace Construction
