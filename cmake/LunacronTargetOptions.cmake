# The compile and link options of every target of ours: the warnings, and with
# LUNACRON_SANITIZE the address and undefined-behaviour sanitizers (with LUNACRON_FUZZ
# the fuzzer's coverage too). Targets that are not ours (a bundled GoogleTest) keep
# their own options.
function(lunacron_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
  if(LUNACRON_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(LUNACRON_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
      -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(LUNACRON_FUZZ)
    # The fuzzer's coverage and the sanitizers (clang); the fuzz targets link libFuzzer itself.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
      -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()
