# Compiles the probes in boundary/ with the engine's include directories:
#   cmake -DCOMPILER=c++ -DINCLUDES="dir;dir" -DPROBES=<boundary folder> -P CheckEngineBoundary.cmake
# An engine header must compile; a game header must not be found.
set(flags -std=c++20 -fsyntax-only)
foreach(dir ${INCLUDES})
  list(APPEND flags -I${dir})
endforeach()

execute_process(COMMAND ${COMPILER} ${flags} ${PROBES}/EngineIncludesEngine.cpp
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "The engine's own headers do not compile with its include flags:\n${err}")
endif()

execute_process(COMMAND ${COMPILER} ${flags} ${PROBES}/EngineIncludesGame.cpp
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc EQUAL 0)
  message(FATAL_ERROR "An engine file that includes a game header compiled: the engine can see the game.")
endif()
if(NOT err MATCHES "core/CONSTANTS\\.h")
  message(FATAL_ERROR "The game header probe failed for another reason than a missing header:\n${err}")
endif()
message(STATUS "The engine's include root holds only the engine.")
