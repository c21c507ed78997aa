# Helpers shared by every folder of the build.

# Faster builds. Most of a unit's compile time goes to reading the same Qt, standard library and
# GoogleTest headers again; precompiled, they are read once per build. Three sets, each made once
# and shared by every target of its kind: the rules set (Qt Core and Gui, never a widget), the
# windows set (adds Qt Widgets) and the tests set (adds GoogleTest and GoogleMock). A target whose
# compiler flags differ from its set's (SDL's pkg-config flags change the C library's feature
# macros) goes without, as GCC would refuse the set anyway.
# Unity batches put up to 8 units of a target into one compile, so the rest of the headers (the
# project's own) are read once per batch too.
option(TAZZLE_PCH "Precompile the headers shared by most units" ON)
option(TAZZLE_UNITY "Compile the units of each target in batches" ON)
if(TAZZLE_UNITY)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)
endif()

function(tz_header_set name header)
  add_library(tz_pch_${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch/Empty.cpp)
  target_link_libraries(tz_pch_${name} PRIVATE ${ARGN})
  set_target_properties(tz_pch_${name} PROPERTIES AUTOMOC OFF UNITY_BUILD OFF)
  target_precompile_headers(tz_pch_${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/${header})
endfunction()

if(TAZZLE_PCH)
  tz_header_set(core CoreHeaders.h Qt6::Core Qt6::Gui)
  tz_header_set(ui UiHeaders.h Qt6::Core Qt6::Gui Qt6::Widgets)
  tz_header_set(test TestHeaders.h Qt6::Core Qt6::Gui GTest::gtest GTest::gmock)
endif()

# Gives target the precompiled header set named (core, ui or test).
function(tz_use_headers target set)
  if(TAZZLE_PCH)
    target_precompile_headers(${target} REUSE_FROM tz_pch_${set})
  endif()
endfunction()

# A rules library: plain classes over plain state. It may use Qt Core and Gui (QString, QImage,
# QColor, QPainterPath) but never a widget; since Qt Widgets is not linked, its headers are not even
# on the include path, so a widget slipping into the rules fails to compile.
function(tz_core_library name)
  add_library(${name} STATIC ${ARGN})
  target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  tz_use_headers(${name} core)
endfunction()

# A window library: widgets that show the rules' state and pass events to them.
function(tz_ui_library name)
  add_library(${name} STATIC ${ARGN})
  target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  tz_use_headers(${name} ui)
endfunction()

# The environment every headless test runs in: no display, no sound card, a private runtime folder
# data and configuration folders, and a fixed scale so pixels can be compared.
function(tz_headless_env out_var)
  set(dir ${CMAKE_BINARY_DIR}/test-home)
  set(${out_var}
    "QT_QPA_PLATFORM=offscreen"
    "SDL_AUDIODRIVER=dummy"
    "QT_SCALE_FACTOR=1"
    "XDG_RUNTIME_DIR=${dir}/run"
    "XDG_DATA_HOME=${dir}/data"
    "XDG_CONFIG_HOME=${dir}/config"
    "HOME=${dir}"
    PARENT_SCOPE)
endfunction()

# A GoogleTest executable whose cases are discovered by CTest and run headless. OWN_FLAGS: it uses
# a library whose compiler flags the tests' header set was not made with (SDL, FluidSynth).
function(tz_gtest name)
  cmake_parse_arguments(T "OWN_FLAGS" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  if(NOT T_OWN_FLAGS)
    tz_use_headers(${name} test)
  endif()
  tz_headless_env(env)
  include(GoogleTest)
  # Every case has a time-out: a test that hangs fails instead of holding the run.
  gtest_discover_tests(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 120 DISCOVERY_TIMEOUT 60
                       DISCOVERY_MODE PRE_TEST)
endfunction()

# Adds every subfolder that has a CMakeLists.txt: each folder of tests, tools or benchmarks joins
# the build by itself.
function(tz_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
