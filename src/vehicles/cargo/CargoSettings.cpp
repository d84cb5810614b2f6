// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/cargo/CargoSettings.h"

// Supplies the name and number of each cargo kind; the unnamed parameter only selects this
// overload by its type, and its value is not read.
std::span<const gw::EnumEntry> enumEntries(CargoSettings::CargoType) {
    // Static, because the returned span only points at the array, which must outlive the call. The
    // numbers repeat those of CargoType by hand, so a new kind needs a row here as well.
    static const gw::EnumEntry entries[] = {{"Panel", 0},
                                            {"Pile", 1},
                                            {"Floor", 2},
                                            {"PanelVertical", 3},
                                            {"Tube", 4},
                                            {"TubeSmall", 5},
                                            {"Beam", 6},
                                            {"Road", 7},
                                            {"RoadPerpendicular", 8},
                                            {"BeamPerpendicular", 9}};
    return entries;
}
