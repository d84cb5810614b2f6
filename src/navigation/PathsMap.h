// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "navigation/Path.h"
#include "platform/core/Component.h"

namespace Construction {

// The route graph of a level. The order of `paths` settles every tie of the route search.
class PathsMap : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<PathsMap>& t);

    std::vector<gw::Ref<Path>> paths;

protected:
    // Reports authoring faults once; the search steps over broken paths.
    void onStart() override;
};

}  // namespace Construction
