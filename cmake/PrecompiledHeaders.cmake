# The standard and third-party headers that most of our sources include (found with g++ -H),
# parsed once per preset instead of once per source. Bullet and SDL stay out: few sources include
# them, and a header every target sees would put them in reach of game code, which must not use
# them.
set(GW_COMMON_HEADERS
    <coroutine> <cstdint> <cmath> <functional> <future> <limits> <map> <memory> <optional>
    <random> <span> <sstream> <stdexcept> <string> <string_view> <typeindex> <unordered_map>
    <variant> <vector>
    <glm/glm.hpp> <glm/gtc/quaternion.hpp>
    <nlohmann/json.hpp>)

# Makes target the one whose precompiled common headers (and the extra ones given) other targets
# of the same compile flags reuse.
function(gw_precompile_common_headers target)
    target_precompile_headers(${target} PRIVATE ${GW_COMMON_HEADERS} ${ARGN})
endfunction()

# Only unoptimised GCC builds precompile. clang takes a precompiled header through -Xclang
# arguments, whose paths ccache cannot make relative, so a fresh checkout would share nothing with
# the cache. GCC 12, optimising behind these headers, reports false -Warray-bounds in the inlined
# std::string code of render/LinePass.cpp and others.
if(NOT DEFINED CMAKE_DISABLE_PRECOMPILE_HEADERS
   AND (CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR NOT CMAKE_BUILD_TYPE STREQUAL "Debug"))
    set(CMAKE_DISABLE_PRECOMPILE_HEADERS ON)
endif()
