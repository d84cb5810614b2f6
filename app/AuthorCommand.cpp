// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "AuthorCommand.h"

#include <iostream>

#include "platform/core/Log.h"
#include "tools/authoring/AuthoringOperations.h"

// Takes exactly three arguments, hands them to authorSceneFile and turns the result into an exit
// code: 2 after printing the usage with the known operations, 1 after printing why the operation
// failed, 0 when it went through.
int runAuthorCommand(const std::vector<std::string>& args) {
    if (args.size() != 3) {
        std::cerr << "usage: groundworks author OPERATION SCENE_FILE OBJECT\n"
                     "  OBJECT names an object of the file (\"Parent/Child\" for a nested one)\n"
                     "  OPERATION is one of:\n";
        for (std::string_view name : authoringOperationNames())
            std::cerr << "    " << name << "\n";
        return 2;
    }
    if (gw::LoadResult r = authorSceneFile(args[0], args[1], args[2]); !r) {
        std::cerr << "groundworks author: " << r.error << "\n";
        return 1;
    }
    return 0;
}
