# add_room(<folder> [SELF_REGISTERING] USES <target>...)
# Makes every source file under the folder one library of the same name.
# Nothing refers to the files of a SELF_REGISTERING room, so the linker is told to keep them all.
function(add_room name)
    cmake_parse_arguments(room "SELF_REGISTERING" "" "USES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)

    set(library ${name})
    if(room_SELF_REGISTERING)
        set(library ${name}_code)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
    endif()
    add_library(${library} STATIC ${sources})
    target_include_directories(${library} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${library} PUBLIC ${room_USES})

    set_property(GLOBAL APPEND PROPERTY ROOMS ${name})
    set_property(GLOBAL PROPERTY ROOM_${name}_USES ${room_USES})
    set_property(GLOBAL PROPERTY ROOM_${name}_FOLDER ${CMAKE_CURRENT_SOURCE_DIR}/${name})
endfunction()

# Adds the test that fails a file of the application or the server whose include reaches a room that its own room
# does not use, directly or through the rooms below it. Call it once every room has been added.
function(add_room_include_test)
    get_property(rooms GLOBAL PROPERTY ROOMS)
    set(table "")
    foreach(room ${rooms})
        set(below "")
        get_property(pending GLOBAL PROPERTY ROOM_${room}_USES)
        while(pending)
            list(POP_FRONT pending used)
            if(used IN_LIST rooms AND NOT used IN_LIST below)
                list(APPEND below ${used})
                get_property(further GLOBAL PROPERTY ROOM_${used}_USES)
                list(APPEND pending ${further})
            endif()
        endwhile()
        get_property(folder GLOBAL PROPERTY ROOM_${room}_FOLDER)
        # The rooms of the tools and the tests may reach into any room; the others may not reach into them.
        if(NOT folder MATCHES "^${PROJECT_SOURCE_DIR}/(src|server)/")
            continue()
        endif()
        list(JOIN below "," below)
        string(APPEND table "${room} ${folder} ${below}\n")
    endforeach()
    list(JOIN rooms "," all)
    file(WRITE ${PROJECT_BINARY_DIR}/rooms.txt "${all}\n${table}")
    add_test(NAME RoomsIncludeOnlyTheRoomsBelowThem
             COMMAND ${CMAKE_COMMAND} -DROOMS=${PROJECT_BINARY_DIR}/rooms.txt -P
                     ${PROJECT_SOURCE_DIR}/cmake/CheckRoomIncludes.cmake)
endfunction()
