// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "missions/ITaskPreparing.h"

namespace Construction {

// A task's preparation that hides the sky during the task: the main camera clears to its solid
// background colour instead of drawing the sky box.
class CameraSetup : public ITaskPreparing {
public:
    using Base = ITaskPreparing;
    static void describe(gw::TypeBuilder<CameraSetup>& t);

    bool disableSkyBox = false;  // sky off when the task starts
    bool restoreSkyBox = false;  // with disableSkyBox: sky back when the task finishes

    void Init() override;
    void Finish() override;
};

}  // namespace Construction
