# What solvane.exe needs beside it on Windows: Qt's libraries and plug-ins, the runtime of the
# MinGW-w64 POSIX-threads compiler, Qt's own translations of the program's languages, the stand-in
# face with its licence, and qt.conf, which tells Qt to find all of them in the program's folder.
# Copied into the build's program folder, where the tests run too, and installed beside the
# program (for the installer).

# solvane_runtime_files(<folder below the program> INSTALL|BUILD_ONLY <files>...)
function(solvane_runtime_files folder kind)
    file(COPY ${ARGN} DESTINATION ${SOLVANE_PROGRAM_FOLDER}/${folder})
    if(kind STREQUAL "INSTALL")
        install(FILES ${ARGN} DESTINATION ${folder})
    endif()
endfunction()

set(qt_bin ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
set(qt_plugins ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS})
solvane_runtime_files(. INSTALL
    ${qt_bin}/Qt6Core.dll ${qt_bin}/Qt6Gui.dll ${qt_bin}/Qt6Widgets.dll ${qt_bin}/Qt6Network.dll
    ${qt_bin}/Qt6PrintSupport.dll)
solvane_runtime_files(. BUILD_ONLY ${qt_bin}/Qt6Test.dll)
solvane_runtime_files(platforms INSTALL ${qt_plugins}/platforms/qwindows.dll)
# Without a screen, as the tests and the screenshots run.
solvane_runtime_files(platforms BUILD_ONLY ${qt_plugins}/platforms/qoffscreen.dll)
solvane_runtime_files(styles INSTALL ${qt_plugins}/styles/qwindowsvistastyle.dll)

foreach(library libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
        OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT IS_ABSOLUTE "${found}")
        message(FATAL_ERROR "The compiler's runtime library ${library} is not to be found")
    endif()
    solvane_runtime_files(. INSTALL ${found})
endforeach()

# Qt's translations of its own boxes and dialogs (Debian's qt6-translations-l10n), for each
# language the program speaks.
file(GLOB program_translations ${PROJECT_SOURCE_DIR}/translations/solvane_*.ts)
foreach(translation ${program_translations})
    string(REGEX REPLACE ".*solvane_(.*)\\.ts$" "\\1" language ${translation})
    solvane_runtime_files(translations INSTALL /usr/share/qt6/translations/qtbase_${language}.qm)
endforeach()

# The stand-in for the designed faces, which Windows machines may lack (fonts-dejavu-core).
solvane_runtime_files(fonts INSTALL
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
configure_file(/usr/share/doc/fonts-dejavu-core/copyright
    ${SOLVANE_PROGRAM_FOLDER}/fonts/DejaVu-copyright.txt COPYONLY)
install(FILES ${SOLVANE_PROGRAM_FOLDER}/fonts/DejaVu-copyright.txt DESTINATION fonts)

file(WRITE ${SOLVANE_PROGRAM_FOLDER}/qt.conf "[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n")
install(FILES ${SOLVANE_PROGRAM_FOLDER}/qt.conf DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
