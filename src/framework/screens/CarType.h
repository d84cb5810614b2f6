// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <span>

#include "platform/core/Reflection.h"

// The kinds of vehicle. Kinds are compared by equality, never by bit tests. The first letter of
// СoncretePump is the Cyrillic Es, as in the game's data.
enum class CarType : int {
    Excavator = 1,
    Dozer = 2,
    AutoCraneWithSphere = 4,
    AutoCraneWithHook = 8,
    Track = 16,
    TrackAndTrailer = 32,
    СoncretePump = 64,
    ConcreteMixer = 128,
    PileDriver = 256,
    MixChargingPump = 512,
    ExcavatorQuarry = 1024,
    TruckBig = 2048,
    Belaz = 4096,
    CraneTower = 8192,
    DozerBig = 16384,
    KDM = 32768,
    OilTrack = 65536,
    Transporter = 131072,
    TrackBig = 262144,
    WM500U_WTW = 524288,
    APT_1500_RC = 1048576,
    PBR_500 = 2097152,
    FrontLoader = 4194304,
    BoringMachine = 8388608,
};

std::span<const gw::EnumEntry> enumEntries(CarType);
const char* carTypeName(CarType type);
