# Helpers shared by every folder of the build.

# A rules library: plain classes over plain state. It may use Qt Core and Gui (QString, QImage,
# QColor, QPainterPath) but never a widget; since Qt Widgets is not linked, its headers are not even
# on the include path, so a widget slipping into the rules fails to compile.
function(tz_core_library name)
  add_library(${name} STATIC ${ARGN})
  target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# A window library: widgets that show the rules' state and pass events to them.
function(tz_ui_library name)
  add_library(${name} STATIC ${ARGN})
  target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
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

# A GoogleTest executable whose cases are discovered by CTest and run headless.
function(tz_gtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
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
