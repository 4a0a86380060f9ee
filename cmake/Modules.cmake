# One static library per source folder, one test executable per test folder.

# Adds every folder below DIR, at any depth, that has its own CMakeLists.txt. Such folders never
# add sub-folders themselves, so parallel work on different folders never touches a shared list.
function(wc_add_subdirectories dir)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*/CMakeLists.txt)
    list(SORT lists)
    foreach(list_file IN LISTS lists)
        get_filename_component(child ${list_file} DIRECTORY)
        add_subdirectory(${child})
    endforeach()
endfunction()

# wc_library(<target> [DEPS ...] [PRIVATE ...]): the .cpp files of the calling folder as a static
# library. DEPS are the project libraries and header-only libraries its headers expose; PRIVATE are
# the third-party libraries only its sources use, so their headers stay out of every user's reach.
function(wc_library target)
    cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    # Test support links GoogleTest, a static library: inside a shared one it would be a second copy
    # beside the test program's, and both copies would free its globals at exit.
    string(FIND "${CMAKE_CURRENT_SOURCE_DIR}/" "${CMAKE_SOURCE_DIR}/tests/" in_tests)
    if(sources)
        if(WC_SHARED_LIBS AND NOT in_tests EQUAL 0)
            add_library(${target} SHARED ${sources})
        else()
            add_library(${target} STATIC ${sources})
        endif()
        target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
        target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE})
    else()
        if(ARG_PRIVATE)
            message(FATAL_ERROR "${target} has no sources to use its private libraries")
        endif()
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
        target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    endif()
endfunction()

# wc_isolate_test(<test>): the test runs with its own data folder, so parallel runs never share a
# store and no test touches the player's, and with the shipped assets. Sound goes to SDL's dummy
# device unless a test picks a driver: nothing plays, and no sound server keeps files under HOME.
function(wc_isolate_test test)
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
        "XDG_DATA_HOME=${CMAKE_CURRENT_BINARY_DIR}/${test}-data" "WC_ASSETS=${CMAKE_SOURCE_DIR}/assets"
        "SDL_AUDIODRIVER=dummy")
endfunction()

# wc_test(<target> [DEPS ...]): the .cpp files of the calling folder as one GoogleTest executable.
function(wc_test target)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${ARG_DEPS} wc_test_support GTest::gtest GTest::gmock)
    add_test(NAME ${target} COMMAND ${target})
    wc_isolate_test(${target})
endfunction()

# wc_bench(<target> [DEPS ...]): the .cpp files of the calling folder as one benchmark program,
# which lists its targets (bench/support/Target.h) for the shared main to check.
function(wc_bench target)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${ARG_DEPS} wc_bench_support)
endfunction()
