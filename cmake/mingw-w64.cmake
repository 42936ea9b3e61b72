# Cross-build for Windows x86-64 with MinGW-w64 (posix threads, so that
# std::thread and std::shared_mutex work), run under Wine.
#
#   cmake -S . -B build-windows -G Ninja \
#     -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DSTRATO_WINDOWS_PREFIX=<libraries>
#
# STRATO_WINDOWS_PREFIX is where scripts/windows-deps.sh installed libcurl,
# RE2, utf8proc and GoogleTest for this target.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${_triple}-windres)
set(CMAKE_AR ${_triple}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${_triple}-gcc-ranlib-posix CACHE FILEPATH "")

# Passed on to try_compile projects and kept in the cache.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES STRATO_WINDOWS_PREFIX)
set(STRATO_WINDOWS_PREFIX "${STRATO_WINDOWS_PREFIX}" CACHE PATH "Libraries built for Windows")

set(CMAKE_FIND_ROOT_PATH /usr/${_triple} ${STRATO_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Static libraries first: the executable needs only Windows' own DLLs.
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
set(ZLIB_USE_STATIC_LIBS ON)

# pkg-config sees only the libraries built for Windows.
set(ENV{PKG_CONFIG_LIBDIR} "${STRATO_WINDOWS_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

# The C and C++ runtimes, winpthreads included, linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Executables built here (test discovery, tests) run under Wine.
find_program(STRATO_WINE NAMES wine wine64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${STRATO_WINE})
