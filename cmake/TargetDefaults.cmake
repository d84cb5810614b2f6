# Common compile settings for every target of the project.
function(gw_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local
                                             -Wnon-virtual-dtor -Wno-missing-field-initializers)
    if(GW_WARNINGS_AS_ERRORS)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    if(GW_DEVELOPMENT_BUILD)
        target_compile_definitions(${target} PRIVATE GW_DEVELOPMENT_BUILD=1)
    endif()
endfunction()

if(GW_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
