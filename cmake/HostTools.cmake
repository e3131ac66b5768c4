# The tools that run during the build and draw the program's art. A cross build (Windows from
# Linux) cannot run what it builds: it takes them from a build of tools/host made with the build
# machine's own Qt, which `make windows` makes first.
if(CMAKE_CROSSCOMPILING)
    set(SOLVANE_HOST_TOOLS "" CACHE PATH "Build folder of tools/host, whose tools a cross build runs")
    if(NOT EXISTS ${SOLVANE_HOST_TOOLS}/iconsizes/solvane_iconsizes)
        message(FATAL_ERROR "A cross build runs the tools of tools/host: build them with the build "
                            "machine's Qt and name their folder with -DSOLVANE_HOST_TOOLS=<folder>")
    endif()
    foreach(tool iconsizes iconfile)
        add_executable(solvane_${tool} IMPORTED)
        set_target_properties(solvane_${tool} PROPERTIES
            IMPORTED_LOCATION ${SOLVANE_HOST_TOOLS}/${tool}/solvane_${tool})
    endforeach()
else()
    # Pre-draws the program icon's window sizes for the resources.
    add_subdirectory(tools/iconsizes)
endif()
