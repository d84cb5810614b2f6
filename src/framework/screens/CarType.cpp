// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "framework/screens/CarType.h"

// Pairs each vehicle kind with its name for reflection and for carTypeName, which scans the same
// table. The entries have to match the enum in the header in both name and value. The argument
// only selects this overload; its value is not used.
std::span<const gw::EnumEntry> enumEntries(CarType) {
    static const gw::EnumEntry entries[] = {
        {"Excavator", 1},
        {"Dozer", 2},
        {"AutoCraneWithSphere", 4},
        {"AutoCraneWithHook", 8},
        {"Track", 16},
        {"TrackAndTrailer", 32},
        {"СoncretePump", 64},
        {"ConcreteMixer", 128},
        {"PileDriver", 256},
        {"MixChargingPump", 512},
        {"ExcavatorQuarry", 1024},
        {"TruckBig", 2048},
        {"Belaz", 4096},
        {"CraneTower", 8192},
        {"DozerBig", 16384},
        {"KDM", 32768},
        {"OilTrack", 65536},
        {"Transporter", 131072},
        {"TrackBig", 262144},
        {"WM500U_WTW", 524288},
        {"APT_1500_RC", 1048576},
        {"PBR_500", 2097152},
        {"FrontLoader", 4194304},
        {"BoringMachine", 8388608},
    };
    // The table is static, so the returned span stays valid after the call.
    return entries;
}

const char* carTypeName(CarType type) {
    for (const gw::EnumEntry& e : enumEntries(type)) {
        // Only an exact match counts: 3 is neither 1 nor 2 and ends in the empty string.
        if (e.value == static_cast<long long>(type))
            return e.name;
    }
    return "";
}
