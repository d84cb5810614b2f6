// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// The advertising SDK key of this build (the GW_ADS_SDK_KEY build setting). Never logged.
const std::string& adsSdkKey();
// 86 characters, each a letter, a digit, '-' or '_'.
bool isWellFormedSdkKey(std::string_view key);
