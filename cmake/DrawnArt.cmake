# The program's art for a build without Qt's SVG module: each SVG drawn at build time by the build
# machine's Qt SVG renderer (tools/iconsizes), at the sizes the program shows it, 1x and 2x.

# solvane_draw_svg(<outputs variable> <folder> <svg> <side>...): draws <svg> to <folder>/<side>.png
# for each side, the longer side of the picture in pixels.
function(solvane_draw_svg outputs folder svg)
    set(pictures ${ARGN})
    list(TRANSFORM pictures APPEND ".png")
    list(TRANSFORM pictures PREPEND "${folder}/")
    add_custom_command(
        OUTPUT ${pictures}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                $<TARGET_FILE:solvane_iconsizes> ${svg} ${folder} ${ARGN}
        DEPENDS ${svg}
        COMMENT "Drawing ${svg}"
        VERBATIM)
    set(${outputs} ${pictures} PARENT_SCOPE)
endfunction()

# solvane_add_drawn_art(<target> <name> <side>...): the drawings of src/resources/<name>.svg in
# <target>'s resources as :/art/<name>/<side>.png, where ProgramArt finds them.
function(solvane_add_drawn_art target name)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/art/${name})
    solvane_draw_svg(pictures ${folder} ${PROJECT_SOURCE_DIR}/src/resources/${name}.svg ${ARGN})
    string(MAKE_C_IDENTIFIER "solvane_art_${name}" resource)
    qt_add_resources(${target} ${resource} PREFIX "/art/${name}" BASE ${folder} FILES ${pictures})
endfunction()
