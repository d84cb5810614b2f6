// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace gw {

// An application identifier as the stores know it (com.example.game): two or more parts
// joined by '.', each a letter followed by letters, digits or '_'. Anything else from outside
// (a downloaded list) never becomes part of a link.
bool isApplicationIdentifier(std::string_view id);

}  // namespace gw
