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

# The message-table generator reads catalogues with the program's own JSON
# reader (base), so the tables hold exactly the texts a run-time reading gives.
add_executable(strato_message_tables ${CMAKE_SOURCE_DIR}/tools/message_tables.cpp)
target_link_libraries(strato_message_tables PRIVATE base)
target_compile_options(strato_message_tables PRIVATE ${STRATO_WARNINGS})

# strato_message_tables(<target> <namespace> <function> <files...>)
# Makes the message catalogue <files> into lookup tables in the library
# <target>, reached through <namespace>::<function>() (see base/message_table.h).
function(strato_message_tables target ns fn)
  string(REPLACE "::" "_" _stem "${ns}_${fn}")
  set(_out ${CMAKE_BINARY_DIR}/generated/${_stem}.cpp)
  add_custom_command(
    OUTPUT ${_out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
    COMMAND strato_message_tables ${_out} ${ns} ${fn} ${ARGN}
    DEPENDS strato_message_tables ${ARGN}
    COMMENT "Making message tables ${fn}"
    VERBATIM)
  target_sources(${target} PRIVATE ${_out})
endfunction()
