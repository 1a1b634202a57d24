# The layer check on small trees of its own, each with one include planted in it: the check
# passes the includes that go down or stay in their layer, fails those that go up or beside, and
# names the file and line of each.
#   cmake -DCHECK=<check_layers.cmake> -DWORK=<empty folder> -P check_layers_test.cmake
cmake_minimum_required(VERSION 3.25)

# Each case: the file planted, its include on line 2, and the fault the check must report (none
# when the include is allowed). Every tree also holds the clean files of plant_tree.
set(cases
    "engine/grid.h|#include \"render/drawing.h\"|engine/grid.h:2 includes render/drawing.h"
    "render/drawing.cpp|#include \"engine/grid.h\"|"
    "render/page.cpp|#include \"render/drawing.h\"|"
    "settings/file.cpp|#include \"render/drawing.h\"|settings/file.cpp:2 includes render/drawing.h"
    "widgets/fonts.cpp|  #  include <shell/window.h>|widgets/fonts.cpp:2 includes shell/window.h"
    "info/about.cpp|#include \"shell/window.h\"|info/about.cpp:2 includes shell/window.h"
    "shell/window.cpp|#include \"app/main.h\"|shell/window.cpp:2 includes app/main.h"
    "app/main.cpp|#include \"shell/window.h\"|"
    "cli/sheet.cpp|#include \"tests/support/fixture.h\"|")

# A line before the include that CMake's lists would split or join if read as it is.
set(noise "const char* b = \"[\\n\"; int a[2];\n")

function(plant_tree tree)
    file(REMOVE_RECURSE ${tree})
    file(WRITE ${tree}/engine/grid.h "${noise}")
    file(WRITE ${tree}/render/drawing.h "${noise}#include \"engine/grid.h\"\n")
    file(WRITE ${tree}/shell/window.h "${noise}#include \"widgets/fonts.h\"\n")
    file(WRITE ${tree}/widgets/fonts.h "${noise}#include <QFont>\n#include \"platform/alerts.h\"\n")
endfunction()

set(failures)
set(index 0)
foreach(entry IN LISTS cases)
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 file)
    list(GET fields 1 line)
    list(LENGTH fields count)
    set(expected "")
    if(count GREATER 2)
        list(GET fields 2 expected)
    endif()
    math(EXPR index "${index} + 1")
    set(tree ${WORK}/tree${index})
    plant_tree(${tree})
    file(WRITE ${tree}/${file} "${noise}${line}\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -DTOP=${tree} -P ${CHECK}
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(expected STREQUAL "")
        if(NOT result EQUAL 0)
            list(APPEND failures "${file} with '${line}' was refused:\n${err}")
        endif()
    elseif(result EQUAL 0)
        list(APPEND failures "${file} with '${line}' passed the check")
    else()
        string(FIND "${err}" "${expected}" at)
        if(at EQUAL -1)
            list(APPEND failures "${file} with '${line}': '${expected}' not reported in:\n${err}")
        endif()
    endif()
endforeach()

if(failures)
    list(JOIN failures "\n" text)
    message(FATAL_ERROR "${text}")
endif()
