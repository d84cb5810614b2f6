// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/VehicleComponents.h"

#include "framework/registry/Registered.h"
#include "framework/screens/GUIController.h"
#include "platform/core/Reflection.h"
#include "platform/vehicle/VehiclePhysics.h"
#include "vehicles/DefaultGear.h"
#include "vehicles/InputController.h"
#include "vehicles/PlayerController.h"
#include "vehicles/Vehicle.h"
#include "vehicles/VehicleControl.h"
#include "vehicles/cargo/AttachCargo.h"
#include "vehicles/cargo/CargoSettings.h"
#include "vehicles/cargo/Hook.h"
#include "vehicles/cargo/HookController.h"
#include "vehicles/cargo/HookTrigger.h"
#include "vehicles/cargo/TrosController.h"
#include "vehicles/cylinders/MoveCarHydroMech.h"
#include "vehicles/cylinders/RotateCarHydroMech.h"
#include "vehicles/machines/BoringMachineControl.h"
#include "vehicles/machines/ConcreteController.h"
#include "vehicles/machines/ConcreteHoseButton.h"
#include "vehicles/machines/ConcreteSprayButton.h"
#include "vehicles/machines/CraneController.h"
#include "vehicles/machines/CraneTowerController.h"
#include "vehicles/machines/DetectCollision.h"
#include "vehicles/machines/ExcavatorController.h"
#include "vehicles/machines/ExcavatorQuarryController.h"
#include "vehicles/machines/FrontalLoaderControl.h"
#include "vehicles/machines/KDMScoopControl.h"
#include "vehicles/machines/LeverConcrete.h"
#include "vehicles/machines/PileDriverController.h"
#include "vehicles/machines/PumpController.h"
#include "vehicles/machines/TracksMachinesController.h"
#include "vehicles/machines/TruckBigContainerController.h"
#include "vehicles/machines/TruckChangeRegimeButton.h"
#include "vehicles/parts/ManipulatorScrollbar.h"
#include "vehicles/parts/OnTuch.h"
#include "vehicles/parts/ParticlesOn.h"
#include "vehicles/parts/VehicleController.h"

// Enters the vehicle component classes in the global registry, each under a string equal to its
// class name without a namespace, and then gives VehiclePhysics the test that decides whether
// vehicles may be controlled. The test captures nothing and looks up the GUIController each time
// it is called, so no GUI has to exist yet when this function runs.
void registerVehicleComponents() {
    using namespace Construction;
    // Bound as a reference so that the entries go into the shared registry itself. The names are
    // separate string literals: renaming a class in C++ does not change the string it is entered
    // under.
    auto& r = gw::ComponentRegistry::global();
    r.add<InputController>("InputController");
    r.add<PlayerController>("PlayerController");
    r.add<Vehicle>("Vehicle");
    r.add<DefaultGear>("DefaultGear");
    // The base of the machine-specific controllers has an entry of its own. Keep it apart from
    // VehicleController on the next line, a different class that comes from the parts folder.
    r.add<VehicleControl>("VehicleControl");
    r.add<VehicleController>("VehicleController");
    r.add<OnTuch>("OnTuch");
    r.add<ParticlesOn>("ParticlesOn");
    r.add<ManipulatorScrollbar>("ManipulatorScrollbar");
    // The prefix names the Construction class outright, while unqualified types are found through
    // the using directive above. The registered string is the bare class name in both cases.
    r.add<Construction::MoveCarHydroMech>("MoveCarHydroMech");
    r.add<Construction::RotateCarHydroMech>("RotateCarHydroMech");
    r.add<ExcavatorController>("ExcavatorController");
    r.add<ExcavatorQuarryController>("ExcavatorQuarryController");
    r.add<TracksMachinesController>("TracksMachinesController");
    r.add<KDMScoopControl>("KDMScoopControl");
    r.add<Construction::FrontalLoaderControl>("FrontalLoaderControl");
    r.add<TruckBigContainerController>("TruckBigContainerController");
    r.add<TruckChangeRegimeButton>("TruckChangeRegimeButton");
    r.add<PumpController>("PumpController");
    r.add<ConcreteController>("ConcreteController");
    r.add<ConcreteHoseButton>("ConcreteHoseButton");
    r.add<ConcreteSprayButton>("ConcreteSprayButton");
    r.add<LeverConcrete>("LeverConcrete");
    r.add<DetectCollision>("DetectCollision");
    r.add<CraneController>("CraneController");
    r.add<CraneTowerController>("CraneTowerController");
    r.add<TrosController>("TrosController");
    r.add<HookController>("HookController");
    r.add<HookTrigger>("HookTrigger");
    r.add<AttachCargo>("AttachCargo");
    r.add<CargoSettings>("CargoSettings");
    r.add<Hook>("Hook");
    r.add<PileDriverController>("PileDriverController");
    r.add<BoringMachineControl>("BoringMachineControl");

    // Never under pause or briefing.
    gw::VehiclePhysics::setControlCheck([](gw::World&) {
        // The world passed in is not used; the answer depends on the registered GUIController
        // alone, and without one control is refused.
        GUIController* gui = registered<GUIController>();
        // A dynamic_cast of null gives null, so having no active screen refuses control just as a
        // screen of another kind does. A class derived from ScreenControl passes, so a new driving
        // screen needs no change here.
        return gui && dynamic_cast<ScreenControl*>(gui->activeScreen.get()) != nullptr;
    });
}
