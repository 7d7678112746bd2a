# Toolchain for the WebAssembly build (the wasm preset): finds Emscripten
# through the em-config on the PATH and uses Emscripten's own toolchain file.
find_program(SYMDIFF_EM_CONFIG em-config REQUIRED)
execute_process(
    COMMAND ${SYMDIFF_EM_CONFIG} EMSCRIPTEN_ROOT
    OUTPUT_VARIABLE SYMDIFF_EMSCRIPTEN_ROOT
    OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
include(${SYMDIFF_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)

# Debian's Emscripten runs its JavaScript tools with the system's node, which
# finds the Debian packages they need (acorn) only through NODE_PATH.
if(IS_DIRECTORY /usr/share/nodejs)
  set(SYMDIFF_NODE_PATH /usr/share/nodejs)
  if(DEFINED ENV{NODE_PATH} AND NOT "$ENV{NODE_PATH}" STREQUAL "")
    set(SYMDIFF_NODE_PATH "/usr/share/nodejs:$ENV{NODE_PATH}")
  endif()
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
      NODE_PATH=${SYMDIFF_NODE_PATH})
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env
      NODE_PATH=${SYMDIFF_NODE_PATH})
  set(ENV{NODE_PATH} ${SYMDIFF_NODE_PATH})
endif()
