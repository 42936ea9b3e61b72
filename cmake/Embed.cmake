add_executable(strato_embed ${CMAKE_SOURCE_DIR}/tools/embed.cpp)
target_link_libraries(strato_embed PRIVATE ZLIB::ZLIB)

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
