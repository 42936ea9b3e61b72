# A cross-build can name the tool built for the build machine; otherwise it
# is built here (and run through the cross-compiling emulator).
set(STRATO_HOST_EMBED "" CACHE FILEPATH "strato_embed of the build machine, for cross-builds")
if(CMAKE_CROSSCOMPILING AND STRATO_HOST_EMBED)
  add_executable(strato_embed IMPORTED)
  set_target_properties(strato_embed PROPERTIES IMPORTED_LOCATION ${STRATO_HOST_EMBED})
else()
  add_executable(strato_embed ${CMAKE_SOURCE_DIR}/tools/embed.cpp)
  target_link_libraries(strato_embed PRIVATE ZLIB::ZLIB)
endif()

# strato_embed(<target> <namespace> <function> <files...>)
# Compresses <files> into the library <target>; the files are reached at run
# time through <namespace>::<function>() (see base/embedded.h).
function(strato_embed target ns fn)
  string(REPLACE "::" "_" _stem "${ns}_${fn}")
  set(_out ${CMAKE_BINARY_DIR}/generated/${_stem}.cpp)
  add_custom_command(
    OUTPUT ${_out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
    COMMAND strato_embed ${_out} ${ns} ${fn} ${ARGN}
    DEPENDS strato_embed ${ARGN}
    COMMENT "Embedding ${fn}"
    VERBATIM)
  target_sources(${target} PRIVATE ${_out})
endfunction()
