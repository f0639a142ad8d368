# What every target of Korimbo's own shares: the project's warnings, and include access to exactly
# the components it links; and the labels of the tests.
include(${CMAKE_CURRENT_LIST_DIR}/test-labels.cmake)

# The compiler warnings of our own code (warnings as errors with KORIMBO_WERROR). Every target built
# from our sources links it; libraries built from other sources (GoogleTest from /usr/src) do not.
add_library(korimbo_warnings INTERFACE)
target_compile_options(korimbo_warnings INTERFACE -Wall -Wextra -Wpedantic $<$<BOOL:${KORIMBO_WERROR}>:-Werror>)

# Makes the headers of the component in `folder` (for example "convert" or "ui/logic") reachable
# as "folder/header.h" for `target` and for whatever links it, and for nothing else: the include
# root, in the build folder, holds only a link to that one folder. So "ui/..." included from
# convert/ does not compile.
function(korimbo_component_headers target folder)
    set(root ${CMAKE_BINARY_DIR}/include-roots/${target})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# Fails the configuration when a target built from this project's sources does not link
# korimbo_warnings, so no target slips by without the project's warnings.
function(korimbo_check_warnings directory)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
            get_target_property(links ${target} LINK_LIBRARIES)
            if(NOT "korimbo_warnings" IN_LIST links)
                message(FATAL_ERROR "${target} (${directory}) does not link korimbo_warnings")
            endif()
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${subdirectory} NORMALIZE ours)
        if(ours)
            korimbo_check_warnings(${subdirectory})
        endif()
    endforeach()
endfunction()

# Gives the tests of the calling folder their ctest labels, once the folder's CMakeLists.txt has
# been read: one call per folder, anywhere in it. Each keyword takes regular expressions over test
# names:
#   korimbo_label_tests(UNIT <regex>... WINDOW <regex>... FUZZ <regex>... SLOW <regex>...
#                       NATIVE <regex>...)
# Every test is one of unit (a piece of the program on its own, no display), window (the window
# program: its views, files, command line and end-to-end runs) and fuzz (a fuzz target); slow
# marks the tests that take ten seconds or more in some build (ctest -LE slow leaves them out). In
# the cross builds every test but the NATIVE ones runs under Wine and gets wine. The GoogleTest
# cases, listed only when ctest runs, get theirs then, from the same rules.
function(korimbo_label_tests)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "UNIT;WINDOW;FUZZ;SLOW;NATIVE")
    set(rules "")
    foreach(label IN ITEMS unit window fuzz slow native)
        string(TOUPPER ${label} keyword)
        foreach(regex IN LISTS arg_${keyword})
            list(APPEND rules ${label} "${regex}")
        endforeach()
    endforeach()
    set_property(DIRECTORY PROPERTY KORIMBO_TEST_LABEL_RULES "${rules}")
    cmake_language(DEFER CALL korimbo_apply_test_labels)
endfunction()

# The end of korimbo_label_tests, at the end of the folder.
function(korimbo_apply_test_labels)
    get_property(rules DIRECTORY PROPERTY KORIMBO_TEST_LABEL_RULES)
    set(cross FALSE)
    if(CMAKE_CROSSCOMPILING)
        set(cross TRUE)
    endif()

    get_property(tests DIRECTORY PROPERTY TESTS)
    foreach(test IN LISTS tests)
        korimbo_labels_for(${test} "${rules}" ${cross} labels)
        set_tests_properties(${test} PROPERTIES LABELS "${labels}")
    endforeach()

    # Read by ctest after the folder's lists of GoogleTest cases (<program>_TESTS).
    get_property(programs DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
    list(TRANSFORM programs REPLACE "^(.+)$" "\${\\1_TESTS}")
    list(JOIN programs " " lists)
    set(script ${CMAKE_CURRENT_BINARY_DIR}/korimbo_test_labels.cmake)
    file(WRITE ${script} "include([==[${PROJECT_SOURCE_DIR}/cmake/test-labels.cmake]==])
foreach(test IN ITEMS ${lists})
    korimbo_labels_for(\"\${test}\" [==[${rules}]==] ${cross} labels)
    set_tests_properties(\"\${test}\" PROPERTIES LABELS \"\${labels}\")
endforeach()
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()
