# The language level, the build accelerators, and the flags that our own targets share.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# -Wno-restrict: g++ 12 reports overlaps that do not exist in std::string's operator+.
add_library(vorlin_warnings INTERFACE)
target_compile_options(vorlin_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wsuggest-override
  -Wimplicit-fallthrough -Wduplicated-cond -Wlogical-op -Wformat=2
  -Wno-missing-field-initializers -Wno-restrict
  $<$<BOOL:${VORLIN_WARNINGS_AS_ERRORS}>:-Werror>)

# For the game, its tests and its benchmarks. The generators take only the warnings, so they always run at full speed.
add_library(vorlin_options INTERFACE)
target_link_libraries(vorlin_options INTERFACE vorlin_warnings)
target_include_directories(vorlin_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
if(VORLIN_SANITIZE)
  target_compile_options(vorlin_options INTERFACE
    -O1 -g1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=undefined
    -Wno-maybe-uninitialized)
  target_link_options(vorlin_options INTERFACE -fsanitize=address,undefined)
  target_sources(vorlin_options INTERFACE
    $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${CMAKE_CURRENT_LIST_DIR}/SanitizerHooks.cpp>)
endif()
