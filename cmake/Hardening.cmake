# Debian's hardening flags, as its own packages are built with them: dpkg-buildflags with every
# hardening feature on (fortified string and memory functions, the stack protector, read-only
# relocations bound at start, position-independent executables where the compiler does not already
# make them). Only the hardening part is taken: the optimisation and debug flags stay the build
# type's, and the fortification is left out of unoptimised builds, where it does nothing but warn.
# Where dpkg-buildflags is missing (another distribution), the compiler's own defaults stay.
option(TAZZLE_HARDENING "Build with Debian's hardening flags (dpkg-buildflags)" ON)
if(NOT TAZZLE_HARDENING)
  return()
endif()
find_program(TZ_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT TZ_DPKG_BUILDFLAGS)
  message(STATUS "dpkg-buildflags not found: built with the compiler's default hardening")
  return()
endif()

function(tz_buildflags out kind)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                          ${TZ_DPKG_BUILDFLAGS} --get ${kind}
                  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed")
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  # The build type chooses optimisation and debug information; the paths in the debug information
  # are the build's own.
  list(FILTER flags EXCLUDE REGEX "^-(O[0-9sgz]?|g[0-9]?|ffile-prefix-map=.*|fdebug-prefix-map=.*)$")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

tz_buildflags(tz_cppflags CPPFLAGS)
tz_buildflags(tz_cxxflags CXXFLAGS)
tz_buildflags(tz_ldflags LDFLAGS)
foreach(flag IN LISTS tz_cppflags tz_cxxflags)
  if(flag MATCHES "^-D_FORTIFY_SOURCE")
    add_compile_options("$<$<NOT:$<CONFIG:Debug>>:${flag}>")
  else()
    add_compile_options(${flag})
  endif()
endforeach()
add_link_options(${tz_ldflags})
string(JOIN " " tz_shown ${tz_cppflags} ${tz_cxxflags} ${tz_ldflags})
message(STATUS "Hardening (dpkg-buildflags): ${tz_shown}")
