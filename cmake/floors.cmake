# One precompiled header serves every target, so all of them must be compiled with the same flags.
add_library(marivole_common OBJECT cmake/common.cpp)
target_include_directories(marivole_common PUBLIC src tools)
target_link_libraries(marivole_common PUBLIC glm::glm fmt::fmt)
target_precompile_headers(marivole_common PRIVATE
    <algorithm> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <string_view> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(marivole_use_common target)
    target_link_libraries(${target} PUBLIC marivole_common)
    target_precompile_headers(${target} REUSE_FROM marivole_common)
endfunction()

# marivole_floor(NAME [targets it stands on...]) makes the library marivole_NAME from the folder NAME.
function(marivole_floor name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(marivole_${name} STATIC ${sources} ${PROJECT_SOURCE_DIR}/cmake/common.cpp)
    marivole_use_common(marivole_${name})
    target_link_libraries(marivole_${name} PUBLIC ${ARGN})
endfunction()
