# The two installed files that name installed paths: the manual page and the
# pkg-config file. Used at configure time for the build tree's copy of the
# manual page and at install time, when the prefix is final. Reads the
# variables SYMDIFF_SOURCE_DIR, SYMDIFF_VERSION, SYMDIFF_DESCRIPTION and the
# installation directories SYMDIFF_BINDIR, SYMDIFF_LIBDIR, SYMDIFF_INCLUDEDIR
# and SYMDIFF_TESTDIR, each absolute or relative to the prefix.

# The full path of installation directory `dir` under `prefix`.
function(symdiff_full_path prefix dir out)
  if(IS_ABSOLUTE "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
  else()
    set(${out} "${prefix}/${dir}" PARENT_SCOPE)
  endif()
endfunction()

# docs/symdiff.1.in with the installed paths of both programs, as roff text.
function(symdiff_write_manual_page prefix output)
  symdiff_full_path("${prefix}" "${SYMDIFF_BINDIR}" bindir)
  symdiff_full_path("${prefix}" "${SYMDIFF_TESTDIR}" testdir)
  # A plain '-' is a hyphen to roff; a path needs the minus sign.
  string(REPLACE "-" "\\-" SYMDIFF_MAN_SYMDIFF "${bindir}/symdiff")
  string(REPLACE "-" "\\-" SYMDIFF_MAN_TEST "${testdir}/test")
  configure_file("${SYMDIFF_SOURCE_DIR}/docs/symdiff.1.in" "${output}" @ONLY)
endfunction()

# cmake/symdiff.pc.in with the installed directories, given relative to
# ${prefix} where they lie inside it.
function(symdiff_write_pkgconfig prefix output)
  foreach(kind LIBDIR INCLUDEDIR)
    if(IS_ABSOLUTE "${SYMDIFF_${kind}}")
      set(SYMDIFF_PC_${kind} "${SYMDIFF_${kind}}")
    else()
      set(SYMDIFF_PC_${kind} "\${prefix}/${SYMDIFF_${kind}}")
    endif()
  endforeach()
  set(SYMDIFF_PC_PREFIX "${prefix}")
  configure_file("${SYMDIFF_SOURCE_DIR}/cmake/symdiff.pc.in" "${output}" @ONLY)
endfunction()
