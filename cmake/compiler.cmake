set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_CXX_FLAGS_DEBUG "-g1 -DZELLORA_DEBUG -D_GLIBCXX_ASSERTIONS")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# GCC 12 sees overlaps and overruns that are not there in optimised std::string and std::vector.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict
  -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-maybe-uninitialized)
if(ZELLORA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# These settings let separate checkouts share what they have compiled.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
    CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    ${CCACHE})
endif()

set(ZELLORA_COMMON_HEADERS <algorithm> <any> <cmath> <functional> <map> <memory> <optional> <set>
  <string> <unordered_map> <vector> <fmt/core.h> <boost/describe.hpp>)

# zellora_library(NAME FOLDER...): every source below the folders but main.cpp. It is an object
# library, because components register themselves and nothing else may refer to their files.
function(zellora_library name)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  list(FILTER sources EXCLUDE REGEX /main\\.cpp$)
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_precompile_headers(${name} PRIVATE ${ZELLORA_COMMON_HEADERS})
endfunction()

# zellora_program(NAME SOURCE...): a program that holds the whole game.
function(zellora_program name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE platform engine game)
  add_dependencies(${name} assets)
endfunction()
