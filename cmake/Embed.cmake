# Build-time generators: each turns data files into a C++ source of a library.
# A cross-build names the generators built for the build machine (the Linux
# build's); otherwise they are built here.
set(STRATO_HOST_EMBED "" CACHE FILEPATH "strato_embed of the build machine, for cross-builds")
set(STRATO_HOST_MESSAGE_TABLES "" CACHE FILEPATH "strato_message_tables of the build machine, for cross-builds")
if(CMAKE_CROSSCOMPILING AND STRATO_HOST_EMBED AND STRATO_HOST_MESSAGE_TABLES)
  add_executable(strato_embed IMPORTED)
  set_target_properties(strato_embed PROPERTIES IMPORTED_LOCATION ${STRATO_HOST_EMBED})
  add_executable(strato_message_tables IMPORTED)
  set_target_properties(strato_message_tables PROPERTIES IMPORTED_LOCATION ${STRATO_HOST_MESSAGE_TABLES})
else()
  add_executable(strato_embed ${CMAKE_SOURCE_DIR}/tools/embed.cpp)
  target_include_directories(strato_embed PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(strato_embed PRIVATE ZLIB::ZLIB)

  # The message-table generator reads catalogues with the program's own JSON
  # reader (base), so the tables hold exactly the texts a run-time reading gives.
  add_executable(strato_message_tables ${CMAKE_SOURCE_DIR}/tools/message_tables.cpp)
  target_link_libraries(strato_message_tables PRIVATE base)
  target_compile_options(strato_message_tables PRIVATE ${STRATO_WARNINGS})
endif()

# strato_generate(<tool> <target> <namespace> <function> <files...>)
# Runs <tool> on <files> into a source of the library <target> that defines
# <namespace>::<function>().
function(strato_generate tool target ns fn)
  string(REPLACE "::" "_" _stem "${ns}_${fn}")
  set(_out ${CMAKE_BINARY_DIR}/generated/${_stem}.cpp)
  add_custom_command(
    OUTPUT ${_out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
    COMMAND ${tool} ${_out} ${ns} ${fn} ${ARGN}
    DEPENDS ${tool} ${ARGN}
    COMMENT "Generating ${fn}"
    VERBATIM)
  target_sources(${target} PRIVATE ${_out})
endfunction()

# strato_embed(<target> <namespace> <function> <files...>)
# Compresses <files> into the library <target>; the files are reached at run
# time through <namespace>::<function>() (see base/embedded.h).
function(strato_embed target ns fn)
  strato_generate(strato_embed ${target} ${ns} ${fn} ${ARGN})
endfunction()

# strato_message_tables(<target> <namespace> <function> <files...>)
# Makes the message catalogue <files> into lookup tables in the library
# <target>, reached through <namespace>::<function>() (see base/message_table.h).
function(strato_message_tables target ns fn)
  strato_generate(strato_message_tables ${target} ${ns} ${fn} ${ARGN})
endfunction()
