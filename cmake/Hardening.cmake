# The usual hardening of a distributed binary, in the optimised builds:
# checked string and memory functions, stack protectors, a position-independent
# executable, and relocations resolved and made read-only at start-up. The
# sanitizer builds go without: they check more, and the checked functions
# would stand in their way.
if(NOT TARN_SANITIZE)
  set(TARN_OPTIMISED "$<CONFIG:Release,RelWithDebInfo>")
  add_compile_options(
    "$<${TARN_OPTIMISED}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2;-fstack-protector-strong;-fPIE>")
  add_link_options("$<${TARN_OPTIMISED}:-pie;-Wl,-z,relro,-z,now>")
endif()
