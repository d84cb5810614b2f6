// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/machines/WorkingMachine.h"

#include "framework/screens/GUIController.h"
#include "framework/screens/ScreenControl.h"

// Switches a machine's rigid body and hydraulic noise between driving and working. The functions
// keep no state of their own: the caller owns the noise status and passes it in by reference. A
// null body or sound is skipped.
bool drivingScreenUp(const Construction::GUIController* gui) {
    using Construction::ScreenControl;
    return Construction::controlScreenShownIn(gui, ScreenControl::DrivingMode::DRIVEMODE);
}

void releaseForDriving(gw::Rigidbody* body, gw::AudioSource* hydraulicSound) {
    if (body)
        body->setKinematic(false);
    if (hydraulicSound)
        hydraulicSound->stop();
}

// Only ever makes the body kinematic; releaseForDriving is the counterpart that frees it.
void parkForWork(gw::Rigidbody* body) {
    if (body && body->speed() < kParkSpeed)
        body->setKinematic(true);
}

void updateHydraulicSound(bool playHydraulicSound, bool& currentHydraulicStatus,
                          gw::AudioSource* hydraulicSound) {
    if (playHydraulicSound == currentHydraulicStatus)
        return;
    if (hydraulicSound) {
        if (playHydraulicSound)
            hydraulicSound->play();
        else
            hydraulicSound->stop();
    }
    // Stored even when there is no sound source, so the status keeps following the motion.
    currentHydraulicStatus = playHydraulicSound;
}
