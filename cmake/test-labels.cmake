# The rule behind the tests' ctest labels, read when CMake configures (korimbo_label_tests in
# KorimboTargets.cmake) and again when ctest lists the GoogleTest cases.
cmake_policy(VERSION 3.25) # ctest reads this without the project's cmake_minimum_required

# Sets `out` to the labels that `rules` (label;regex;label;regex;...) give the test named `test`.
# In the cross builds (`cross` true) a test runs under Wine and gets wine, unless a rule labels it
# native: it runs on the build machine.
function(korimbo_labels_for test rules cross out)
    set(labels "")
    set(native FALSE)
    while(rules)
        list(POP_FRONT rules label regex)
        if(test MATCHES "${regex}")
            if(label STREQUAL "native")
                set(native TRUE)
            elseif(NOT label IN_LIST labels)
                list(APPEND labels ${label})
            endif()
        endif()
    endwhile()
    if(cross AND NOT native)
        list(APPEND labels wine)
    endif()
    if(NOT labels MATCHES "(^|;)(unit|window|fuzz)(;|$)")
        message(FATAL_ERROR "The test ${test} is labelled none of unit, window and fuzz (korimbo_label_tests)")
    endif()
    set(${out} "${labels}" PARENT_SCOPE)
endfunction()
