# Fails when a source file includes a header of a layer that is not below its own.
#   cmake -DTOP=<source tree> -P check_layers.cmake
cmake_minimum_required(VERSION 3.25)
# The layers and their ranks, lowest first. A file may include the headers of its own layer and
# of layers of a lower rank; layers of the same rank stand beside each other and include neither
# each other's headers.
set(layers
    engine:0 maze:0 platform:0
    settings:1 render:1
    assets:2
    widgets:3
    shell:4 info:4 cli:4
    app:5)

if(NOT TOP)
    message(FATAL_ERROR "usage: cmake -DTOP=<source tree> -P check_layers.cmake")
endif()
set(rank_names)
foreach(entry IN LISTS layers)
    string(REPLACE ":" ";" pair ${entry})
    list(GET pair 0 name)
    list(GET pair 1 rank)
    set(rank_${name} ${rank})
    list(APPEND rank_names ${name})
endforeach()

set(faults)
foreach(layer IN LISTS rank_names)
    file(GLOB_RECURSE sources RELATIVE ${TOP}
        ${TOP}/${layer}/*.h ${TOP}/${layer}/*.hpp ${TOP}/${layer}/*.cpp)
    foreach(source IN LISTS sources)
        # One list item per line: the characters that CMake's lists give a meaning to go first.
        file(READ ${TOP}/${source} text)
        string(REGEX REPLACE "[][;\\]" "_" text "${text}")
        string(REPLACE "\n" ";" lines "${text}")
        set(number 0)
        foreach(line IN LISTS lines)
            math(EXPR number "${number} + 1")
            if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*[\"<]([A-Za-z0-9_]+)/([^\">]+)[\">]")
                continue()
            endif()
            set(included ${CMAKE_MATCH_1})
            if(included STREQUAL layer OR NOT DEFINED rank_${included})
                continue()
            endif()
            if(NOT rank_${included} LESS rank_${layer})
                list(APPEND faults
                    "${source}:${number} includes ${included}/${CMAKE_MATCH_2}: ${included}/ is not below ${layer}/")
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    foreach(fault IN LISTS faults)
        message(NOTICE ${fault})
    endforeach()
    message(FATAL_ERROR "includes across the layers: see above")
endif()
