# Warnings every target of ours is built with.
add_library(tavorix_warnings INTERFACE)
target_compile_options(tavorix_warnings INTERFACE
  -Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers
  $<$<BOOL:${TAVORIX_WERROR}>:-Werror>)
