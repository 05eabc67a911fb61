# cmake -DROOMS=<rooms.txt> -P CheckRoomIncludes.cmake
# Fails when a file of a room includes a header of a room that stands above it or beside it.
# The first line of rooms.txt lists every room; each further line is a room, its folder and the rooms below it.
cmake_minimum_required(VERSION 3.25)

file(STRINGS ${ROOMS} lines)
list(POP_FRONT lines all)
string(REPLACE "," ";" all "${all}")

set(faults 0)
foreach(line ${lines})
    string(REPLACE " " ";" fields "${line}")
    list(GET fields 0 room)
    list(GET fields 1 folder)
    set(below "")
    list(LENGTH fields count)
    if(count GREATER 2)
        list(GET fields 2 below)
        string(REPLACE "," ";" below "${below}")
    endif()

    file(GLOB_RECURSE sources ${folder}/*.cpp ${folder}/*.h)
    foreach(source ${sources})
        file(STRINGS ${source} includes REGEX "^#include \"[a-z_]+/")
        foreach(include ${includes})
            string(REGEX REPLACE "^#include \"([a-z_]+)/.*" "\\1" included "${include}")
            if(included IN_LIST all AND NOT included STREQUAL room AND NOT included IN_LIST below)
                file(RELATIVE_PATH shown ${folder}/.. ${source})
                message("${shown}: ${room} includes ${included}, which is not below it")
                math(EXPR faults "${faults} + 1")
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults GREATER 0)
    message(FATAL_ERROR "${faults} includes reach up or across the rooms")
endif()
