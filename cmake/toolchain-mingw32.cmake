# Cross build for 32-bit Windows with mingw-w64 (posix thread model), linked
# statically so that the programs need no DLL beside them; the programs run
# under Wine on the build machine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(VELMORA_MINGW_TRIPLE i686-w64-mingw32)
set(CMAKE_C_COMPILER ${VELMORA_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VELMORA_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VELMORA_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${VELMORA_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Doubles and floats in SSE2 registers, as in the 64-bit build: the x87 unit
# would keep them with its 64-bit mantissa between steps and round them twice.
# The conversion's long double steps stay on the x87 unit either way.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Test programs and test discovery run through Wine with the build tree's own
# prefix (see tests/support/wine-run.sh).
get_filename_component(VELMORA_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${VELMORA_SOURCE_ROOT}/tests/support/wine-run.sh)

# find_package(GTest) builds GoogleTest from /usr/src/googletest.
set(GTest_DIR ${VELMORA_SOURCE_ROOT}/cmake/gtest-cross CACHE PATH "GoogleTest for the cross build")
