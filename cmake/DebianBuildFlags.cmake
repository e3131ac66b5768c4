# Debian's compiler and linker flags as dpkg-buildflags gives them, with every hardening feature
# on (stack protector, fortified functions, format checks, read-only relocations resolved at
# start), for the builds that become the package: "make build", "make run" and "make package"
# turn this on; test and fuzz builds keep their own flags.
option(SOLVANE_DEBIAN_BUILDFLAGS "Build with Debian's hardening flags from dpkg-buildflags" OFF)
if(SOLVANE_DEBIAN_BUILDFLAGS)
    find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${DPKG_BUILDFLAGS} --get ${kind}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE flags
            OUTPUT_STRIP_TRAILING_WHITESPACE
            COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(debian_${kind} UNIX_COMMAND "${flags}")
    endforeach()
    add_compile_options(${debian_CPPFLAGS} ${debian_CXXFLAGS})
    add_link_options(${debian_LDFLAGS})
endif()
