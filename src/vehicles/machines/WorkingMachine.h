// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"

namespace Construction {
class GUIController;
}

// What the excavators share between driving and working frames.

// Whether the active screen is a control screen for driving.
bool drivingScreenUp(const Construction::GUIController* gui);

// Driving frees the body and silences the hydraulics at once; the remembered noise status
// stays as it was, so the noise restarts only after a still frame back at work.
void releaseForDriving(gw::Rigidbody* body, gw::AudioSource* hydraulicSound);

// A working machine stands still: once slower than this its body turns kinematic.
inline constexpr float kParkSpeed = 0.3f;  // m/s
void parkForWork(gw::Rigidbody* body);

// Starts or stops the noise only when this frame's motion differs from the remembered status.
void updateHydraulicSound(bool playHydraulicSound, bool& currentHydraulicStatus,
                          gw::AudioSource* hydraulicSound);
