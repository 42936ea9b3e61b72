# The operating system's part of a layer lives in <dir>/posix or <dir>/win32.
if(WIN32)
  set(STRATO_PLATFORM win32)
else()
  set(STRATO_PLATFORM posix)
endif()

# strato_layer(<target> <dir> <deps...>)
# A static library made of the .cpp files directly inside <dir>, and of those
# in <dir>/${STRATO_PLATFORM} (posix or win32). A directory that has no sources
# yet gives an interface library, so the graph stays whole while layers are
# filled in.
function(strato_layer target dir)
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp
       ${CMAKE_SOURCE_DIR}/${dir}/${STRATO_PLATFORM}/*.cpp)
  if(_srcs)
    add_library(${target} STATIC ${_srcs})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_compile_options(${target} PRIVATE ${STRATO_WARNINGS})
    target_link_libraries(${target} PUBLIC ${ARGN})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARGN})
  endif()
  # Generated sources (embedded files) are added by strato_embed.
endfunction()

# strato_test_dir(<dir> <deps...>)
# One test executable per test directory, made of every *_test.cpp in it
# (on Linux, of every .cpp: helpers of the directory's tests included).
function(strato_test_dir dir)
  if(WIN32)
    set(_pattern *_test.cpp)
  else()
    set(_pattern *.cpp)
  endif()
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/${_pattern})
  if(NOT _srcs)
    return()
  endif()
  string(REPLACE "/" "_" _name "${dir}")
  set(_target test_${_name})
  add_executable(${_target} ${_srcs})
  # Test sources are compiled without optimisation: they are template-heavy
  # and their own speed does not matter (optimising them cost about a fifth
  # of their compile time); the code under test keeps its flags.
  target_compile_options(${_target} PRIVATE ${STRATO_WARNINGS} -O0 -g0)
  target_link_libraries(${_target} PRIVATE ${ARGN} test_support GTest::gmock GTest::gtest_main)
  target_compile_definitions(${_target} PRIVATE STRATO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  if(WIN32)
    # Run under Wine as one test each: listing the cases would start Wine
    # once more per executable.
    add_test(NAME ${_target} COMMAND ${_target} --gtest_brief=1)
    set_tests_properties(${_target} PROPERTIES TIMEOUT 300)
  else()
    target_compile_definitions(${_target} PRIVATE STRATO_BINARY="$<TARGET_FILE:stratoline>")
    add_dependencies(${_target} stratoline)
    gtest_discover_tests(${_target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
  endif()
endfunction()
