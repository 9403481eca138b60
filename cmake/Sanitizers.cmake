# AddressSanitizer + UndefinedBehaviorSanitizer for the whole build.
if(TAVORIX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  # GCC's flow analysis gives false maybe-uninitialized warnings on
  # instrumented standard-library code (std::function inside std::regex).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-maybe-uninitialized)
  endif()
  add_link_options(-fsanitize=address,undefined)
endif()

# Fuzz builds instrument everything for libFuzzer's coverage, with both sanitizers.
if(TAVORIX_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
