# Fails when clang-format would change any C++ source of the project.
file(GLOB_RECURSE sources
    ${TOP}/engine/*.cpp ${TOP}/engine/*.h ${TOP}/platform/*.cpp ${TOP}/platform/*.h
    ${TOP}/render/*.cpp ${TOP}/render/*.h ${TOP}/widgets/*.cpp ${TOP}/widgets/*.h ${TOP}/app/*.cpp
    ${TOP}/shell/*.cpp ${TOP}/shell/*.h ${TOP}/settings/*.cpp ${TOP}/settings/*.h
    ${TOP}/info/*.cpp ${TOP}/info/*.h ${TOP}/assets/*.cpp ${TOP}/assets/*.h
    ${TOP}/cli/*.cpp ${TOP}/cli/*.h ${TOP}/maze/*.cpp ${TOP}/maze/*.h
    ${TOP}/tests/*.cpp ${TOP}/tests/*.h ${TOP}/bench/*.cpp ${TOP}/fuzz/*.cpp)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror ${sources}
    RESULT_VARIABLE result ERROR_VARIABLE diagnostics)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "clang-format would change:\n${diagnostics}")
endif()
