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
endfunction()
