# Run by CPack on the staged files before they are packed: the program loses its symbols and the
# .comment and .note sections the compiler leaves, as Debian's own packages do. Its modules were
# stripped the same way as they were built, and the program checks them against their digests.
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/solvane")
foreach(program IN LISTS programs)
    execute_process(
        COMMAND strip --strip-unneeded --remove-section=.comment --remove-section=.note
            ${program}
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
