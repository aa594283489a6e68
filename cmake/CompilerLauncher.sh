#!/bin/sh
# Runs one compile through the compiler cache so that another clone or work tree on this machine
# (CI's fresh clone among them) reuses what this one compiled.
# Usage: CompilerLauncher.sh <source folder> <ccache> <compiler> <arguments...>
#
# Paths below the source folder are hashed relative to it. The cache handles precompiled headers
# only when allowed to overlook the macros they define and the time macros, and uses a header
# written moments ago only when told to trust its contents over its time stamps.
#
# A precompiled header records the full paths of the files it was made from, and a source compiled
# with it depends on those paths. One taken from the cache was made in another folder: its paths
# name files that may be gone, so the build tool rebuilt every source using it on every run, and the
# cache could not preprocess those sources and never kept them. So a precompiled header is always
# made here, and beside it goes a checksum of what it was made from with this folder's name taken
# out, which the cache hashes in its place: the sources that use it are still reused across clones.
set -e
source_folder=$1
ccache=$2
shift 2
export CCACHE_BASEDIR="$source_folder" CCACHE_NOHASHDIR=true CCACHE_PCH_EXTSUM=true
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

making_header=no
output=
depfile=
previous=
for argument in "$@"; do
  case "$argument" in -emit-pch) making_header=yes ;; esac
  case "$previous" in -o) output=$argument ;; -MF) depfile=$argument ;; esac
  previous=$argument
done
if [ "$making_header" = no ] || [ -z "$output" ] || [ -z "$depfile" ]; then
  exec "$ccache" "$@"
fi

"$@"
# The checksum: the command, and every file the header was made from with its bytes, all with
# the source folder's name taken out.
{
  printf '%s\n' "$*"
  sed -e 's/\\$//' -e 's/^[^:]*://' "$depfile" | tr ' ' '\n' | sed '/^$/d' | while read -r file; do
    printf '%s\n' "$file"
    cat "$file"
  done
} | sed "s|$source_folder|<source>|g" | sha256sum > "$output.sum.new"
mv "$output.sum.new" "$output.sum"
