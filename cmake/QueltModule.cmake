# quelt_module(NAME [DEPS libs...] [TEST_DEPS libs...] [GROUPS folders...] [USES paths...])
#
# One folder is one module: its *.cpp files (tests excepted) make the static library quelt_NAME,
# its *_test.cpp files make the GoogleTest program NAME_tests, registered with CTest. A folder
# with headers only yields an interface library, so dependents can name it all the same. GROUPS
# names subfolders whose files belong to the same module, kept apart only to be found.
#
# USES fences a module in: of the project's headers its files (tests and testing/ included) may
# include only their own folder's and those under the paths named (folders under src/, or single
# headers), and the library links its DEPS and nothing more. The test NAME.uses fails on anything
# else, naming the file and what it reached for.
function(quelt_module name)
  cmake_parse_arguments(M "" "" "DEPS;TEST_DEPS;GROUPS;USES" ${ARGN})
  set(dirs ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(group ${M_GROUPS})
    list(APPEND dirs ${CMAKE_CURRENT_SOURCE_DIR}/${group})
  endforeach()
  set(sources)
  set(tests)
  foreach(dir ${dirs})
    file(GLOB dir_sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(FILTER dir_sources EXCLUDE REGEX "_test\\.cpp$")
    file(GLOB dir_tests CONFIGURE_DEPENDS ${dir}/*_test.cpp)
    list(APPEND sources ${dir_sources})
    list(APPEND tests ${dir_tests})
  endforeach()

  if(sources)
    add_library(quelt_${name} STATIC ${sources})
    target_include_directories(quelt_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(quelt_${name} PUBLIC ${M_DEPS})
  else()
    add_library(quelt_${name} INTERFACE)
    target_include_directories(quelt_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(quelt_${name} INTERFACE ${M_DEPS})
  endif()

  if(M_USES)
    file(RELATIVE_PATH own ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE ";" "|" uses "${own};${M_USES}")
    string(REPLACE ";" "|" deps "${M_DEPS}")
    add_test(NAME ${name}.uses
             COMMAND ${CMAKE_COMMAND} -DFOLDER=${CMAKE_CURRENT_SOURCE_DIR} "-DUSES=${uses}" "-DDEPS=${deps}"
                     "-DLINKS=$<JOIN:$<TARGET_PROPERTY:quelt_${name},LINK_LIBRARIES>,|>"
                     -P ${PROJECT_SOURCE_DIR}/cmake/check_uses.cmake)
  endif()

  if(tests)
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE quelt_${name} ${M_TEST_DEPS} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60
                         PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
  endif()
endfunction()
