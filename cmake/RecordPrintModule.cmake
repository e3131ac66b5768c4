# Run by the build once the print module is built: writes OUTPUT from TEMPLATE with the module's
# size and SHA-256 digest, so that the program loads that very file. The output is only touched
# when it changes, so an unchanged module rebuilds nothing.
file(SIZE "${MODULE}" MODULE_SIZE)
file(SHA256 "${MODULE}" MODULE_SHA256)
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
