# Binary packages from the build tree, included from symdiffInstall.cmake in
# a top-level build:
#   cpack -G DEB   a Debian package: /usr/bin/symdiff, /usr/libexec/symdiff/test,
#                  the library, its header, CMake and pkg-config files
#   cpack -G TGZ   the same files under the configured prefix, to unpack in /
#
# The Debian package follows Debian policy as far as lintian checks it: the
# files Debian asks for are added to the staged tree by
# cmake/symdiffPackageFiles.cmake.

# The licence text of LICENSE (without its title and copyright line) and the
# holders named in its copyright line.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE license_lines)
set(copyright_holders "")
set(license_text "")
set(in_text FALSE)
foreach(line IN LISTS license_lines)
  if(line MATCHES "^Copyright \\(c\\) (.+)$")
    set(copyright_holders "${CMAKE_MATCH_1}")
    set(in_text TRUE)
  elseif(in_text)
    # Machine-readable copyright format: one leading space, and " ." for a
    # blank line.
    if(line STREQUAL "")
      string(APPEND license_text " .\n")
    else()
      string(APPEND license_text " ${line}\n")
    endif()
  endif()
endforeach()
string(REGEX REPLACE "^ \\.\n" "" license_text "${license_text}")
if(copyright_holders STREQUAL "")
  message(FATAL_ERROR "LICENSE has no line \"Copyright (c) ...\"")
endif()
set(SYMDIFF_DEBIAN_COPYRIGHT ${PROJECT_BINARY_DIR}/packaging/copyright)
file(WRITE ${SYMDIFF_DEBIAN_COPYRIGHT}
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${PROJECT_NAME}

Files: *
Copyright: ${copyright_holders}
License: Expat
${license_text}")

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "the symdiff authors")
if(NOT DEFINED CPACK_PACKAGE_CONTACT)
  set(CPACK_PACKAGE_CONTACT "the symdiff authors <symdiff@example.org>")
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "derivatives and values of expressions in one variable")
set(CPACK_PACKAGE_DESCRIPTION
"Two console programs over one C++ expression library. symdiff prints the
simplified derivative with respect to x of each expression it reads, such as
3*x^2 for x^3. test, installed out of the PATH in /usr/libexec/symdiff,
prints the value of each expression at x = 0 with six decimals.

Expressions use numbers, x, e, pi, the operators + - * / ^ and the functions
sin, cos, tg, arcsin, arccos, arctg, ln, lg, exp and abs. The package also
holds the expression library for C++ programs, with its header, a CMake
package (find_package(symdiff)) and a pkg-config file (symdiff).")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_STRIP_FILES ON)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/symdiffCPackOptions.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/symdiffPackageFiles.cmake)
# Source packages are made from the repository, not by CPack; its source
# configuration leaves out what git ignores.
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The dependencies are what dpkg-shlibdeps finds the programs and, in a
# shared build, the library linked against.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A shared build packs the shared library too, with its shlibs entry and the
# ldconfig trigger. Debian would split such a package into the library, its
# development files and the programs; the package of the default static
# build needs no split.
if(BUILD_SHARED_LIBS)
  set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
  set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/packaging/debian/triggers)
endif()

# What cmake/symdiffPackageFiles.cmake needs to know.
set(CPACK_SYMDIFF_VERSION ${PROJECT_VERSION})
set(CPACK_SYMDIFF_DEBIAN_COPYRIGHT ${SYMDIFF_DEBIAN_COPYRIGHT})
set(CPACK_SYMDIFF_DEBIAN_CHANGELOG ${PROJECT_SOURCE_DIR}/packaging/debian/changelog)
set(CPACK_SYMDIFF_DOCDIR ${CMAKE_INSTALL_DOCDIR})
set(CPACK_SYMDIFF_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_SYMDIFF_MANDIR ${CMAKE_INSTALL_MANDIR})
set(CPACK_SYMDIFF_STRIP ${CMAKE_STRIP})

include(CPack)
