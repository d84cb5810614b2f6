// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

// The shortest signed turn from `from` to `to`, degrees in [-180, 180]: 350 and -10 are the
// same angle.
float deltaAngle(float from, float to);

// A 0..360 Euler reading as -180..180: a reading above 180 counts as negative.
float signedAngle(float degrees);
