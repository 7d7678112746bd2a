# Run by cpack on the staged files before it makes a package
# (CPACK_PRE_BUILD_SCRIPTS). For the Debian package it adds what Debian policy
# asks for: the copyright file in the machine-readable format in place of
# LICENSE, the changelog, manual pages compressed with gzip -9n, and binaries
# stripped as dh_strip strips them. The release archive (TGZ) gets the same,
# so that both hold the same files, stripped alike.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
elseif(CPACK_GENERATOR STREQUAL "TGZ")
  # Staged through DESTDIR under the configured prefix
  # (symdiffCPackOptions.cmake).
  set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_SYMDIFF_PREFIX}")
else()
  return()
endif()
set(docdir "${root}/${CPACK_SYMDIFF_DOCDIR}")

# The changelog must describe the version being packaged.
file(STRINGS "${CPACK_SYMDIFF_DEBIAN_CHANGELOG}" first_line LIMIT_COUNT 1)
if(NOT first_line MATCHES "^symdiff \\(${CPACK_SYMDIFF_VERSION}\\) ")
  message(FATAL_ERROR "${CPACK_SYMDIFF_DEBIAN_CHANGELOG} does not begin with "
                      "an entry for version ${CPACK_SYMDIFF_VERSION}")
endif()

find_program(SYMDIFF_GZIP gzip REQUIRED)
function(symdiff_gzip file)
  execute_process(COMMAND "${SYMDIFF_GZIP}" -9nf "${file}"
                  COMMAND_ERROR_IS_FATAL ANY)
endfunction()

file(REMOVE "${docdir}/LICENSE")
file(COPY_FILE "${CPACK_SYMDIFF_DEBIAN_COPYRIGHT}" "${docdir}/copyright")
file(COPY_FILE "${CPACK_SYMDIFF_DEBIAN_CHANGELOG}" "${docdir}/changelog")
symdiff_gzip("${docdir}/changelog")

file(GLOB_RECURSE pages "${root}/${CPACK_SYMDIFF_MANDIR}/*")
foreach(page IN LISTS pages)
  if(NOT page MATCHES "\\.gz$")
    symdiff_gzip("${page}")
  endif()
endforeach()

# cpack's own stripping (CPACK_STRIP_FILES) has removed the programs' symbols;
# as with dh_strip, the .comment and .note sections go too, and a static
# library keeps its symbols but loses its debugging information.
if(NOT CPACK_SYMDIFF_STRIP)
  message(FATAL_ERROR "no strip program (CMAKE_STRIP) for the Debian package")
endif()
set(strip_sections --remove-section=.comment --remove-section=.note)
file(GLOB_RECURSE files LIST_DIRECTORIES false "${root}/*")
foreach(file IN LISTS files)
  if(IS_SYMLINK "${file}")
    continue()
  endif()
  if(file MATCHES "\\.a$")
    execute_process(COMMAND "${CPACK_SYMDIFF_STRIP}" --strip-debug ${strip_sections}
                            --enable-deterministic-archives "${file}"
                    COMMAND_ERROR_IS_FATAL ANY)
    continue()
  endif()
  file(READ "${file}" magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    execute_process(COMMAND "${CPACK_SYMDIFF_STRIP}" ${strip_sections} "${file}"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
