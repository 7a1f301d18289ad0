# Every target of the project takes its warnings from here.
option(TINTWISE_WERROR "Treat compiler warnings as errors (CI builds)" OFF)

function(tintwise_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(TINTWISE_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
