// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Mesh.h"

namespace gw {

// A distant tree's part in a few triangles: a diamond that fills the detailed mesh's bounds,
// in its average colour. Empty for an empty mesh.
Mesh treeStandIn(const Mesh& detailed);

}  // namespace gw
