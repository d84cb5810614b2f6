// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/World.h"
#include "tools/authoring/SceneDocument.h"

// AddScripts.ChangeMesh on a scene file: every drawn mesh on the object or below it takes the
// listed mesh whose first letter its name holds, and becomes destructible scenery (a convex
// mesh collider, the "Destroyer" layer, gDestroyObj, a kinematic body and impact deformation
// waiting to be switched on).
gw::LoadResult ChangeMesh(SceneDocument& document, SceneDocument::Json& object);
// AddScripts.AddMeshToCollider: every mesh collider on the object or below it takes the first
// listed mesh whose name holds the first run of letters of its object's name, or no mesh.
gw::LoadResult AddMeshToCollider(SceneDocument& document, SceneDocument::Json& object);
