// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

namespace gw {

enum class FontStyle { Regular, Bold };

}  // namespace gw
