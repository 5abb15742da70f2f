# The usual hardening of a distributed binary, in the optimised builds:
# checked string and memory functions, stack protectors, a position-independent
# executable, and relocations resolved and made read-only at start-up. Each is
# added to what the build is given and never lowers it: where the flags
# (CXXFLAGS among them, as a distribution's build gives them) or the compiler
# itself already set _FORTIFY_SOURCE or a stack protector, that one stands.
# The sanitizer builds go without: they check more, and the checked functions
# would stand in their way.
if(NOT TARN_SANITIZE)
  set(TARN_OPTIMISED "$<CONFIG:Release,RelWithDebInfo>")
  string(TOUPPER "${CMAKE_BUILD_TYPE}" tarn_build_type)
  set(tarn_given_flags "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${tarn_build_type}}")
  # The macros the compiler defines with those flags when it optimises: some
  # compilers define _FORTIFY_SOURCE of their own there.
  separate_arguments(tarn_given_list NATIVE_COMMAND "-O2 ${tarn_given_flags}")
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${tarn_given_list} -dM -E -x c++ /dev/null
                  OUTPUT_VARIABLE tarn_macros ERROR_QUIET)
  if(NOT tarn_macros MATCHES "#define _FORTIFY_SOURCE ")
    add_compile_options("$<${TARN_OPTIMISED}:-D_FORTIFY_SOURCE=2>")
  endif()
  if(NOT tarn_given_flags MATCHES "-f(no-)?stack-protector")
    add_compile_options("$<${TARN_OPTIMISED}:-fstack-protector-strong>")
  endif()
  add_compile_options("$<${TARN_OPTIMISED}:-fPIE>")
  add_link_options("$<${TARN_OPTIMISED}:-pie;-Wl,-z,relro,-z,now>")
endif()
