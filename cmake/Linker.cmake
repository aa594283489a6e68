# The linker and link-time optimisation. Kept in one file because tests/releaselink links a small
# optimised program through it with every compiler on the machine: the optimised build is the
# one the test build never links, so a linker that cannot read its objects would otherwise be
# found only by whoever runs ./bench.sh.

# Debug builds link a dozen test programs, each with the whole core's debug information:
# compressing it in the programs and keeping the core archive thin (it names its objects
# instead of copying them) keeps a test build to a fraction of the disk.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_link_options($<$<CONFIG:Debug>:LINKER:--compress-debug-sections=zlib>)
  set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endif()

# Some forty programs link the whole sanitized core; lld links one in a fraction of the default
# linker's time.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld GRIDVANE_HAS_LLD)

# Link-time optimisation of the optimised build (Release: the benchmarks' configuration). A game
# runs through some sixty routines in as many files, each short; compiled together they are
# inlined across files and laid out as one, which takes about a third off a game's time. Only
# Release: the program run.sh builds (RelWithDebInfo) and the test build keep their quick links.
include(CheckIPOSupported)
check_ipo_supported(RESULT GRIDVANE_HAS_IPO LANGUAGES CXX)
if(GRIDVANE_HAS_IPO)
  set(CMAKE_INTERPROCEDURAL_OPTIMIZATION_RELEASE ON)
endif()

# GCC 12's link-time optimisation, inlining across the whole program, warns of string copies
# inside libstdc++ (char_traits' memcpy under std::string's constructor, assign and insert) as
# reading past a 16-byte buffer or writing gigabytes into two bytes: sizes it reckons on paths
# no run takes, which the inlining joined (known false warnings of GCC 12's). The code compiles
# without them in every other build; only the optimised build's links with that compiler leave
# these two warnings out.
if(GRIDVANE_HAS_IPO AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_link_options($<$<CONFIG:Release>:-Wno-stringop-overread> $<$<CONFIG:Release>:-Wno-stringop-overflow>)
endif()

if(GRIDVANE_HAS_LLD)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang" OR NOT GRIDVANE_HAS_IPO)
    add_link_options(-fuse-ld=lld)
  else()
    # GCC's link-time objects carry its own intermediate code, which only its linker plugin (in
    # the system's ld) reads: lld finds no symbols in them at all. The optimised build links
    # with the system's linker; the others keep lld.
    add_link_options($<$<NOT:$<CONFIG:Release>>:-fuse-ld=lld>)
  endif()
endif()

if(GRIDVANE_HAS_IPO AND CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND GRIDVANE_HAS_LLD)
  # The code generation of a link is kept by module, so relinking after a one-file change
  # generates that module's code again, not the whole program's.
  add_link_options($<$<CONFIG:Release>:LINKER:--thinlto-cache-dir=${CMAKE_BINARY_DIR}/thinlto-cache>)
endif()

# How many processes one link-time optimised link may run (GRIDVANE_LTO_JOBS, ./bench.sh sets it
# from GRIDVANE_JOBS). Unset, GCC's links start a process for each processor of the machine and
# several links run at once; set, the optimised links run one at a time with that many each, so
# the build takes no more of the machine at its links than its compiles may.
set(GRIDVANE_LTO_JOBS "" CACHE STRING "Processes of one link-time optimised link (empty: the compiler's own choice)")
if(GRIDVANE_LTO_JOBS AND GRIDVANE_HAS_IPO)
  if(NOT GRIDVANE_LTO_JOBS MATCHES "^[1-9][0-9]*$")
    message(FATAL_ERROR "GRIDVANE_LTO_JOBS is \"${GRIDVANE_LTO_JOBS}\": it must be a number of processes")
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    list(TRANSFORM CMAKE_CXX_COMPILE_OPTIONS_IPO REPLACE "^-flto(=.*)?$" "-flto=${GRIDVANE_LTO_JOBS}")
  elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND GRIDVANE_HAS_LLD)
    add_link_options($<$<CONFIG:Release>:LINKER:--thinlto-jobs=${GRIDVANE_LTO_JOBS}>)
  endif()
  if(CMAKE_BUILD_TYPE STREQUAL "Release")
    set_property(GLOBAL APPEND PROPERTY JOB_POOLS gridvane_lto_link=1)
    set(CMAKE_JOB_POOL_LINK gridvane_lto_link)
  endif()
endif()
