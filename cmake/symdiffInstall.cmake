# Install rules, included from the top-level CMakeLists.txt when
# SYMDIFF_INSTALL is on.
#
# symdiff goes to bin/, test to libexec/symdiff/ (in bin/ it would shadow the
# shell's test utility for every script on the PATH). The library goes with
# its public headers, a CMake package whose find_package(symdiff CONFIG) gives
# the imported targets symdiff::expr and symdiff::value (C++20, for
# <symdiff/symdiff.h>), and a pkg-config file symdiff.pc beside
# it; then the manual page and the licence.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(SYMDIFF_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/symdiff)
set(SYMDIFF_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/symdiff)
set(SYMDIFF_INSTALL_PKGCONFIGDIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
set(SYMDIFF_INSTALL_TESTDIR ${CMAKE_INSTALL_LIBEXECDIR}/symdiff)

if(SYMDIFF_BUILD_PROGRAMS)
  install(TARGETS symdiff RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(PROGRAMS ${SYMDIFF_TEST_PROGRAM} DESTINATION ${SYMDIFF_INSTALL_TESTDIR})
  # test is installed as a plain file, a copy of evaltest, so it is stripped
  # here as install(TARGETS) strips symdiff (cmake --install --strip, CPack).
  if(IS_ABSOLUTE "${SYMDIFF_INSTALL_TESTDIR}")
    set(installed_test "\$ENV{DESTDIR}${SYMDIFF_INSTALL_TESTDIR}/test")
  else()
    set(installed_test
        "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${SYMDIFF_INSTALL_TESTDIR}/test")
  endif()
  if(CMAKE_STRIP)
    install(CODE "
      if(CMAKE_INSTALL_DO_STRIP AND EXISTS \"${installed_test}\")
        execute_process(COMMAND \"${CMAKE_STRIP}\" \"${installed_test}\"
                        COMMAND_ERROR_IS_FATAL ANY)
      endif()")
  endif()
endif()

# The headers go to include/symdiff/, and users get both include/ (for
# <symdiff/expr_node.h>) and include/symdiff/ (for "expr_node.h", as the
# header was included before it had a directory of its own).
install(TARGETS symdiff_expr symdiff_value EXPORT symdiffTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} ${SYMDIFF_INSTALL_INCLUDEDIR})
list(TRANSFORM SYMDIFF_PUBLIC_HEADERS PREPEND ${PROJECT_SOURCE_DIR}/
     OUTPUT_VARIABLE public_headers)
install(FILES ${public_headers} DESTINATION ${SYMDIFF_INSTALL_INCLUDEDIR})
install(EXPORT symdiffTargets NAMESPACE symdiff::
        DESTINATION ${SYMDIFF_INSTALL_CMAKEDIR})
if(BUILD_SHARED_LIBS)
  set(SYMDIFF_LIBRARY_KIND shared)
else()
  set(SYMDIFF_LIBRARY_KIND static)
endif()
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/symdiffConfig.cmake.in
    ${PROJECT_BINARY_DIR}/symdiffConfig.cmake
    INSTALL_DESTINATION ${SYMDIFF_INSTALL_CMAKEDIR})
write_basic_package_version_file(
    ${PROJECT_BINARY_DIR}/symdiffConfigVersion.cmake
    VERSION ${PROJECT_VERSION} COMPATIBILITY ${SYMDIFF_COMPATIBILITY})
install(FILES ${PROJECT_BINARY_DIR}/symdiffConfig.cmake
              ${PROJECT_BINARY_DIR}/symdiffConfigVersion.cmake
        DESTINATION ${SYMDIFF_INSTALL_CMAKEDIR})

# The manual page names the installed path of test, and symdiff.pc the
# installed directories; both are known for certain only at install time
# (cmake --install --prefix, CPack), so they are written then. The build tree
# gets a copy for the configured prefix, build/symdiff.1.
include(${PROJECT_SOURCE_DIR}/cmake/symdiffInstalledFiles.cmake)
set(SYMDIFF_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(SYMDIFF_VERSION ${PROJECT_VERSION})
set(SYMDIFF_DESCRIPTION ${PROJECT_DESCRIPTION})
set(SYMDIFF_BINDIR ${CMAKE_INSTALL_BINDIR})
set(SYMDIFF_LIBDIR ${CMAKE_INSTALL_LIBDIR})
set(SYMDIFF_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR})
set(SYMDIFF_TESTDIR ${SYMDIFF_INSTALL_TESTDIR})
symdiff_write_manual_page("${CMAKE_INSTALL_PREFIX}" ${PROJECT_BINARY_DIR}/symdiff.1)
set(code "")
foreach(name SYMDIFF_SOURCE_DIR SYMDIFF_VERSION SYMDIFF_DESCRIPTION
             SYMDIFF_BINDIR SYMDIFF_LIBDIR SYMDIFF_INCLUDEDIR SYMDIFF_TESTDIR)
  string(APPEND code "set(${name} [==[${${name}}]==])\n")
endforeach()
string(APPEND code
    "include([==[${PROJECT_SOURCE_DIR}/cmake/symdiffInstalledFiles.cmake]==])\n"
    "symdiff_write_manual_page(\"\${CMAKE_INSTALL_PREFIX}\"\n"
    "    [==[${PROJECT_BINARY_DIR}/installed/symdiff.1]==])\n"
    "symdiff_write_pkgconfig(\"\${CMAKE_INSTALL_PREFIX}\"\n"
    "    [==[${PROJECT_BINARY_DIR}/installed/symdiff.pc]==])\n")
install(CODE "${code}")
install(FILES ${PROJECT_BINARY_DIR}/installed/symdiff.pc
        DESTINATION ${SYMDIFF_INSTALL_PKGCONFIGDIR})
if(SYMDIFF_BUILD_PROGRAMS)
  install(FILES ${PROJECT_BINARY_DIR}/installed/symdiff.1
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Packages from the build tree: cpack -G DEB, cpack -G TGZ. A parent project
# keeps its own packaging.
if(PROJECT_IS_TOP_LEVEL)
  include(${PROJECT_SOURCE_DIR}/cmake/symdiffPackage.cmake)
endif()
