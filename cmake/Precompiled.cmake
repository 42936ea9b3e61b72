# Precompiled headers.
#
# Most of what a unit of this program costs to compile, apart from its own
# code, is parsing the standard library's headers (and, in the layers that
# call the API, the API's headers over them): about half a second to a second
# and a half per unit. A precompiled header is parsed once per build and
# every unit of a group of targets reuses it.
#
# They are on for GCC builds of this machine's own program without a compiler
# cache (the CI build, a first build). They stay off:
#   - with ccache as the compiler launcher: ccache cannot cache a unit that
#     uses a precompiled header (unless its sloppiness allows pch_defines and
#     time_macros), so every unit would go uncached;
#   - for clang (the fuzz build), whose precompiled headers refuse any macro of
#     the command line that differs from the header's;
#   - for the cross-built Windows program, which so still shows any header
#     that a source forgets to include.
set(_strato_pch_default OFF)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT CMAKE_CROSSCOMPILING
   AND NOT "${CMAKE_CXX_COMPILER_LAUNCHER}" MATCHES "ccache")
  set(_strato_pch_default ON)
endif()
option(STRATO_PRECOMPILED_HEADERS "Compile shared headers once per build (GCC)" ${_strato_pch_default})

# strato_precompile(<name> HEADERS <headers...> TARGETS <targets...>
#                   [OPTIONS <compile options...>] [LIBRARIES <targets...>])
# Compiles the headers once as the object library <name>, with the given
# compile options and the usage requirements of LIBRARIES (include
# directories, definitions), and lets every target of TARGETS use it instead
# of parsing them. A header is valid only for units compiled with the same
# flags: the targets must share the options given here. All of them are
# compiled with -pthread, which many already are (through the libraries they
# use) and which a header must be made with too; -Winvalid-pch reports a unit
# that cannot take its header.
function(strato_precompile name)
  if(NOT STRATO_PRECOMPILED_HEADERS)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "HEADERS;TARGETS;OPTIONS;LIBRARIES")
  file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_compile_options(${name} PRIVATE ${ARG_OPTIONS} -pthread)
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
  foreach(_target IN LISTS ARG_TARGETS)
    target_precompile_headers(${_target} REUSE_FROM ${name})
    target_compile_options(${_target} PRIVATE -pthread -Winvalid-pch)
  endforeach()
endfunction()

# The standard headers the program's sources use most.
set(STRATO_PCH_STANDARD_HEADERS
    <algorithm> <chrono> <cstdint> <cstring> <functional> <map> <memory> <mutex> <optional> <span> <string>
    <string_view> <tuple> <type_traits> <utility> <vector>)

# The program's layers: the ones that call the API (service clients, the
# session, the command families) share a header that holds the API's root
# client and the session as well; every other layer shares the standard one.
function(strato_precompile_layers)
  set(_api_layers clients_compute clients_geography clients_network clients_storage session
                  plugin_commands_compute plugin_commands_geography plugin_commands_network plugin_commands_storage)
  set(_layers)
  get_property(_targets DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(_target IN LISTS _targets)
    get_target_property(_type ${_target} TYPE)
    if(_type STREQUAL "STATIC_LIBRARY" AND NOT _target IN_LIST _api_layers)
      list(APPEND _layers ${_target})
    endif()
  endforeach()
  # GCC 12 warns falsely (-Warray-bounds, inside std::string's code, where a
  # temporary string is added to) in these units when their string functions
  # come from a precompiled header, which changes what gets inlined: they
  # parse the headers themselves. Add a unit here when it shows such a warning
  # only in a build with precompiled headers.
  set_source_files_properties(
    ${CMAKE_SOURCE_DIR}/api/models/engine.cpp ${CMAKE_SOURCE_DIR}/plugin/i18n/i18n.cpp
    ${CMAKE_SOURCE_DIR}/sdk/http/posix/curl_loader.cpp
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  strato_precompile(strato_pch_standard
                    HEADERS ${STRATO_PCH_STANDARD_HEADERS}
                    TARGETS ${_layers}
                    OPTIONS ${STRATO_WARNINGS})
  strato_precompile(strato_pch_api
                    HEADERS ${STRATO_PCH_STANDARD_HEADERS}
                            ${CMAKE_SOURCE_DIR}/api/client/vorta.h ${CMAKE_SOURCE_DIR}/session/session.h
                    TARGETS ${_api_layers}
                    OPTIONS ${STRATO_WARNINGS}
                    LIBRARIES api_client_root)
endfunction()
