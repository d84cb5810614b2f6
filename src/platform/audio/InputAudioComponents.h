// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

namespace gw {

// Adds the input and audio component classes to the component registry (AudioSource; input has
// services only). Part of the engine's start-up registration.
void registerInputAudioComponents();

}  // namespace gw
