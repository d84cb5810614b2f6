// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <iostream>

#include "CommandLine.h"
#include "Session.h"
#include "WindowedRun.h"
#include "platform/core/Log.h"

int main(int argc, char** argv) {
    std::string error;
    const auto cl = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!cl) {
        std::cerr << "groundworks: " << error << "\n";
        return 2;
    }
    if (cl->help) {
        std::cout << commandLineHelp();
        return 0;
    }
    gw::Log::setMinimumLevel(cl->logLevel);
    std::unique_ptr<Session> session = Session::start(*cl, argv[0], error);
    if (!session) {
        std::cerr << "groundworks: " << error << "\n";
        return 1;
    }
    return cl->headless ? runHeadless(*session, *cl) : runWindowed(*session, *cl);
}
