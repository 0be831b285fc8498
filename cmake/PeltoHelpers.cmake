# Sources of a folder, split by the house convention:
#   *_wx.cpp (and everything under a wx/ subfolder) needs wxWidgets and goes into vemlor;
#   everything else is wx-free and goes into the core library.
function(pelto_collect_sources dir core_var wx_var)
  file(GLOB_RECURSE _all CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(_core "")
  set(_wx "")
  foreach(f ${_all})
    if(f MATCHES "_wx\\.cpp$" OR f MATCHES "/wx/")
      list(APPEND _wx ${f})
    else()
      list(APPEND _core ${f})
    endif()
  endforeach()
  set(${core_var} ${_core} PARENT_SCOPE)
  set(${wx_var} ${_wx} PARENT_SCOPE)
endfunction()

# A test program per tests/<folder>: *_gui.cpp files form a second program that links the wx
# library and is labelled "gui".
function(pelto_add_test_folder name)
  cmake_parse_arguments(A "" "" "LIBS;GUI_LIBS" ${ARGN})
  file(GLOB _all CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  set(_core "")
  set(_gui "")
  foreach(f ${_all})
    if(f MATCHES "_gui\\.cpp$")
      list(APPEND _gui ${f})
    else()
      list(APPEND _core ${f})
    endif()
  endforeach()
  # The three folders reach the tests as environment variables set by tests/test_env.cpp: a list
  # of variables does not survive gtest_discover_tests' PROPERTIES (CMake 3.25 splits it).
  set(_env_defs
    PELTO_TEST_DATA_DIR="${PELTO_BUILD_DATA_DIR}/"
    PELTO_TEST_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures/"
    PELTO_TEST_OUT_DIR="${CMAKE_BINARY_DIR}/test-out/")
  set(_env_src ${CMAKE_SOURCE_DIR}/tests/test_env.cpp)
  if(_core)
    add_executable(test_${name} ${_core} ${_env_src})
    target_compile_definitions(test_${name} PRIVATE ${_env_defs})
    target_link_libraries(test_${name} PRIVATE ${A_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
    target_include_directories(test_${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    add_dependencies(test_${name} pelto_data)
    gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60)
  endif()
  if(_gui AND PELTO_GUI)
    add_executable(test_${name}_gui ${_gui} ${_env_src})
    target_compile_definitions(test_${name}_gui PRIVATE ${_env_defs})
    target_link_libraries(test_${name}_gui PRIVATE ${A_GUI_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
    target_include_directories(test_${name}_gui PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    add_dependencies(test_${name}_gui pelto_data)
    # GTK and fontconfig keep caches for the process's life; they are not our leaks. The windowed
    # tests share one virtual screen and some read their window back from it: one at a time.
    gtest_discover_tests(test_${name}_gui
      PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" LABELS gui RESOURCE_LOCK screen
      DISCOVERY_TIMEOUT 120 DISCOVERY_MODE PRE_TEST)
  endif()
endfunction()
