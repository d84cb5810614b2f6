// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

// A machine part that presses deformable ground, as the machine controllers see it: they open
// and close its dig window.
class IGroundDeformer {
public:
    virtual ~IGroundDeformer() = default;
    virtual void SetCanDeform(bool open) = 0;
};
