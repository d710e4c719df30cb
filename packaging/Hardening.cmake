# The hardening flags Debian builds its packages with, as `DEB_BUILD_MAINT_OPTIONS=hardening=+all
# dpkg-buildflags` gives them on Debian 12 (PIE is the compiler's default there): stack
# protector, format checks, fortified libc calls (they need optimisation, so optimised builds
# only), and a read-only relocation table resolved at start (relro, bindnow). The browser build
# has no such linker and no libc to fortify; the sanitizers replace the fortified calls with their own.
option(WARDROBE_HARDENING "Build with Debian's hardening flags" ON)
if(WARDROBE_HARDENING AND NOT EMSCRIPTEN)
  set(wardrobe_fortify $<AND:$<CONFIG:Release,RelWithDebInfo,MinSizeRel>,$<NOT:$<BOOL:${WARDROBE_SANITIZE}>>,$<NOT:$<BOOL:${WARDROBE_FUZZ}>>>)
  target_compile_options(wardrobe_options INTERFACE -fstack-protector-strong -Wformat
                                                    -Werror=format-security)
  target_compile_definitions(wardrobe_options INTERFACE
    $<${wardrobe_fortify}:_FORTIFY_SOURCE=2>)
  target_link_options(wardrobe_options INTERFACE LINKER:-z,relro LINKER:-z,now)
endif()
