# Warnings and sanitizers for every target of ours.
function(lunacron_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
  if(LUNACRON_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(LUNACRON_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
