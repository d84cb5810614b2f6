// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/World.h"
#include "tools/authoring/SceneDocument.h"

// LineDrawingsControl.ParseNodes on a scene file: every active node on the object or below it
// whose name holds the control's NameToParse becomes a line of its list, drawn by the node's
// line renderer between its first descendant and the next one.
gw::LoadResult ParseNodes(SceneDocument& document, SceneDocument::Json& object);
