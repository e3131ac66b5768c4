# Run by CPack on the staged files before they are packed: the program and its modules lose their
# symbols and the .comment and .note sections the compiler leaves, as Debian's own packages do.
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/solvane"
     "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/lib/solvane/modules/*.so")
foreach(program IN LISTS programs)
    execute_process(
        COMMAND strip --strip-unneeded --remove-section=.comment --remove-section=.note
            ${program}
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
